#pragma once
// Sends pointer events to the interface before the 3D world sees them. A
// press on anything of the interface that takes hits (a widget, a panel's
// backdrop, a label) or on an ad is the interface's: it and the rest of that
// pointer's gesture are kept from the world's input, so a swipe under a
// shown panel never reaches the board. Presses where the interface shows
// nothing that takes hits pass through. A button clicks, and a toggle flips, when the
// press is released over the same widget; a slider follows the pointer.
#include <map>
#include <memory>

#include "platform/input.h"
#include "platform/object.h"
#include "platform/render/ad_views.h"
#include "platform/render/ui_layout.h"

namespace platform {

class Component;
class World;

class UiPointerRouter {
 public:
  // `e` in screen pixels, origin bottom-left. True when the interface took
  // it; otherwise hand it to the world's input.
  bool route(World& world, const PointerEvent& e, const CanvasScale& canvas);

  // The widget the primary pointer holds down, for its pressed look, and
  // whether the pointer is still over it.
  const Component* pressedWidget() const;
  bool pressedInside() const;
  // Forgets every gesture in progress (scene change, focus loss).
  void reset() { captures_.clear(); }

 private:
  enum class Target { Widget, Blocker, AdClose, AdSkip, Banner };
  struct Capture {
    Target target = Target::Blocker;
    Ref<Component> widget;
    UiRect rect;
    bool inside = true;
    Ref<AdOverlay> overlay;
    std::weak_ptr<BannerView> banner;
  };
  // Mouse button b is key -1 - b; a touch is its finger id.
  static int keyOf(const PointerEvent& e);

  bool begin(World& world, const PointerEvent& e, const CanvasScale& canvas, bool primary);
  void follow(Capture& c, Vec2 canvasPoint);
  void finish(Capture& c);

  std::map<int, Capture> captures_;
};

}  // namespace platform
