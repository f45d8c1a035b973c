#pragma once
// The puzzle HUD in a wide window. On a portrait screen its top rows and its
// power-up row lie across the lot's top and bottom, and the lot gets the
// band between them; in a window wide enough for two portrait screens
// (960 x 540, 1280 x 720) that band would leave two thirds of the width
// empty. There the widgets move to two columns at the window's left and
// right edges, and the level camera's picture grows into the middle, over
// the whole height. A tall window keeps the portrait layout exactly. The
// window's shape is checked every frame, so a resized window switches.
#include <optional>
#include <vector>

#include "platform/component.h"
#include "platform/math.h"
#include "platform/object.h"
#include "platform/ui.h"

class BannerClearance;

class HudColumns : public platform::Component {
 public:
  // Where a widget stands in a wide window: its anchor across its parent
  // (0 the left edge, 1 the right edge), its place from there (reference
  // pixels; y as the portrait layout has it), and its size where it changes.
  struct Spot {
    float anchorX = 0.5f;
    platform::Vec2 at{0, 0};
    std::optional<platform::Vec2> size;
  };

  // The HUD's own rectangle: a portrait screen wide, the window's width in
  // a wide window.
  platform::Ref<platform::RectTransform> hud;
  // Moves the top widgets below a top banner and frames the level camera.
  platform::Ref<BannerClearance> clearance;
  // How far the columns reach in from the window's edges, and what the
  // picture keeps clear of at the top and bottom, reference pixels.
  float columnWidth = 0;
  float topMargin = 0;
  float bottomMargin = 0;
  // The picture grows at most this much, whatever the room.
  float largestZoom = 1;

  // `widget` stands at `wide` in a wide window and where it stands now in
  // a tall one.
  void place(platform::RectTransform& widget, Spot wide);
  // The layout for a wide window is in use.
  bool wide() const { return wide_; }

  void LateUpdate() override;

 private:
  struct Placed {
    platform::Ref<platform::RectTransform> widget;
    Spot tall;
    Spot wide;
  };
  void apply(bool wide, float canvasWidth);
  void put(platform::RectTransform& widget, const Spot& spot);

  std::vector<Placed> placed_;
  std::optional<Spot> hudTall_;
  bool wide_ = false;
  float canvasWidth_ = 0;
};
