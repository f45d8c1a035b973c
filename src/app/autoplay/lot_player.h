#pragma once
// Keeps the current lot busy the way a player would: every half second of
// game time it taps a stand whose car is waiting and then a free bay that
// takes the car (a plain bay for a plain car when there is one), quick
// enough to keep every owned stand and bay of a bought-out lot in use. It
// buys nothing. It counts the cars it sent and the cars on the lot (on
// stands, driving in or out, parked) frame by frame, for the window
// benchmark of a full lot (`--lot N --autoplay`).
#include <optional>
#include <vector>

#include "platform/component.h"
#include "platform/math.h"
#include "platform/sequence.h"

class CarHandler;
class StartPoint;
class DestinationHandler;

class LotPlayer : public platform::Component {
 public:
  // Game seconds between two sends.
  float reactionSeconds = 0.2f;

  int carsSent() const { return sent_; }
  // The most cars on the lot in one frame, and the median over the frames.
  int mostCarsAtOnce() const;
  int medianCars() const;

  void Start() override;
  void Update() override;

 private:
  platform::Sequence play();
  // A waiting car's stand and the bay it is sent to, both on the screen.
  struct Send {
    platform::Vec2 stand, bay;
  };
  std::optional<Send> nextSend();
  std::optional<platform::Vec2> onScreen(platform::Vec3 at);

  int sent_ = 0;
  std::vector<int> cars_;
};
