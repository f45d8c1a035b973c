#pragma once
// What a player sees of the lot at one moment, read only from what is drawn:
// the meshes on screen by their looks (stand pads and frames, bay lines and
// the numbers and signs painted in them, car bodies and the signs on their
// roofs) and the interface's widgets (each waiting car's reward and patience
// bar, the price tags with their captions, prices and colours, the cash
// label, the tutorial's hand), where the main camera and the layout put them.
// Nothing here reads a controller's fields: a bay is free when no car stands
// in it, a car waits on a stand when its reward shows over it.
#include <optional>
#include <string>
#include <vector>

#include "platform/math.h"
#include "platform/render/ui_layout.h"

namespace platform {
class GameObject;
class MeshRenderer;
class World;
}  // namespace platform

namespace lotbot {

// Screen pixels, origin bottom-left.
using ScreenRect = platform::UiRect;

// What is painted on a bay or a car's roof: a number (1 ..), a sign (a look
// name such as "icon_taxi"), both (a bay may carry both), or nothing.
struct Marking {
  int number = 0;
  std::string sign;
  bool plain() const { return number == 0 && sign.empty(); }
  bool operator==(const Marking&) const = default;
};

struct SeenStand {
  ScreenRect area;
  // Its frame is painted: it is the player's.
  bool owned = false;
};

// A bay the player owns (only those have their lines painted).
struct SeenBay {
  ScreenRect area;
  Marking marking;
  // A car stands in it.
  bool taken = false;
};

struct SeenCar {
  // The same car from one look to the next.
  const platform::GameObject* id = nullptr;
  platform::Vec2 at{0, 0};
  Marking marking;
  // The stand it stands on (index into Sight::stands), or -1.
  int stand = -1;
  // Its reward shows over it: it waits to be sent.
  bool waiting = false;
  int reward = 0;
  // Its patience bar, 0 .. 1, or -1 while none shows.
  float patience = -1;
};

struct SeenTag {
  const platform::GameObject* face = nullptr;
  ScreenRect rect;
  std::string caption;
  int price = 0;
  // Drawn red: the cash falls short.
  bool red = false;
};

struct Sight {
  // An ad, or the "ad coming up" or loading screen, covers the lot.
  bool covered = false;
  std::optional<int> cash;
  std::vector<SeenStand> stands;
  std::vector<SeenBay> bays;
  std::vector<SeenCar> cars;
  std::vector<SeenTag> tags;
  // The tutorial's fingertip.
  std::optional<platform::Vec2> hand;
};

// Sorts the scene's meshes by what they show, once: the lot's objects are
// never made or removed while it is open, only shown, hidden and moved.
class LotEyes {
 public:
  explicit LotEyes(platform::World& world);
  Sight look(const platform::CanvasScale& canvas) const;
  // Whether a press at `at` reaches the lot, or the button `face`, and not
  // some other part of the interface or an ad.
  bool reaches(platform::Vec2 at, const platform::CanvasScale& canvas,
               const platform::GameObject* face = nullptr) const;

 private:
  struct Painted {
    const platform::MeshRenderer* renderer = nullptr;
    Marking marking;
  };
  void lookAtGround(Sight& sight) const;
  void lookAtCars(Sight& sight) const;
  void lookAtWidgets(Sight& sight, const platform::UiLayout& layout) const;

  platform::World& world_;
  std::vector<const platform::MeshRenderer*> pads_, frames_, bayLines_, bodies_;
  std::vector<Painted> groundMarks_, roofMarks_;
};

}  // namespace lotbot
