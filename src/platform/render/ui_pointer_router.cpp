/*
 * Decides whether a pointer event belongs to the interface and carries out what the gesture
 * triggers. A beginning event is hit-tested, ads first and then the layout, and a hit is stored as
 * a capture under the pointer's key. Later events of that key skip the hit test and use the
 * capture, until an end event erases it. Only the primary key presses widgets and ads; other keys
 * are captured just to keep their events from the world.
 */
#include "platform/render/ui_pointer_router.h"

#include <algorithm>

#include "platform/world.h"

namespace platform {

namespace {
using Kind = PointerEvent::Kind;
// Mouse button 0, since keyOf gives -1 - 0 = -1.
constexpr int kPrimaryKey = -1;

bool isBegin(Kind k) {
  return k == Kind::Press || k == Kind::TouchBegin;
}
bool isEnd(Kind k) {
  return k == Kind::Release || k == Kind::TouchEnd || k == Kind::TouchCancel;
}

void slideTo(Slider& slider, const UiRect& rect, Vec2 p) {
  // The floor of 1 avoids dividing by zero on a rect without width. With min.x 100, width 200 and
  // p.x 150, t is 0.25, so a slider from 0 to 10 gets 2.5.
  const float w = std::max(rect.size().x, 1.0f);
  const float t = std::clamp((p.x - rect.min.x) / w, 0.0f, 1.0f);
  slider.setValue(slider.minValue + (slider.maxValue - slider.minValue) * t);
}
}  // namespace

int UiPointerRouter::keyOf(const PointerEvent& e) {
  if (e.kind == Kind::Press || e.kind == Kind::Move || e.kind == Kind::Release)
    return -1 - e.button;
  return e.button;
}

bool UiPointerRouter::route(World& world, const PointerEvent& e, const CanvasScale& canvas) {
  const int key = keyOf(e);
  const Vec2 p = canvas.toCanvas(e.position);
  auto it = captures_.find(key);
  if (isBegin(e.kind)) {
    // A press without its release (focus lost mid-gesture) starts afresh.
    if (it != captures_.end()) captures_.erase(it);
    return begin(world, e, canvas, key == kPrimaryKey);
  }
  // Without a capture the gesture began outside the interface, so its moves and its release go to
  // the world.
  if (it == captures_.end()) return false;
  Capture& c = it->second;
  // Runs before the end check, so that `inside` reflects the release position.
  if (key == kPrimaryKey) follow(c, p);
  if (isEnd(e.kind)) {
    if (key == kPrimaryKey && c.inside) finish(c);
    // Erases by key: a handler run by finish may have called reset(), which would leave `it`
    // invalid.
    captures_.erase(key);
  }
  return true;
}

bool UiPointerRouter::begin(World& world, const PointerEvent& e, const CanvasScale& canvas,
                            bool primary) {
  const Vec2 p = canvas.toCanvas(e.position);
  Capture c;
  // The first target containing the point wins, so the order of the list matters.
  for (const AdTarget& t : CollectAdTargets(world, canvas)) {
    if (!t.rect.contains(p)) continue;
    c.rect = t.rect;
    c.overlay = t.overlay;
    c.banner = t.banner;
    c.target = t.kind == AdTarget::Kind::Close    ? Target::AdClose
               : t.kind == AdTarget::Kind::Skip   ? Target::AdSkip
               : t.kind == AdTarget::Kind::Banner ? Target::Banner
                                                  : Target::Blocker;
    captures_[keyOf(e)] = c;
    return true;
  }
  UiLayout layout = UiLayout::Build(world, canvas);
  const int hit = layout.hitTest(p);
  if (hit < 0) return false;
  const int widget = layout.widgetFor(hit);
  // A panel's backdrop or a label: the press is the interface's, and nothing answers it.
  if (widget < 0) {
    c.rect = layout.nodes()[static_cast<size_t>(hit)].hitRect;
    captures_[keyOf(e)] = c;
    return true;
  }
  // The hit node may differ from the widget that answers for it; the widget's own rect is kept for
  // the whole gesture.
  const UiNode& n = layout.nodes()[static_cast<size_t>(widget)];
  c.rect = n.hitRect;
  if (primary && n.widgetInteractable()) {
    c.target = Target::Widget;
    if (n.button && n.button->enabled())
      c.widget = n.button;
    else if (n.toggle && n.toggle->enabled())
      c.widget = n.toggle;
    else
      c.widget = n.slider;
    // A slider jumps to the pointer on the press itself, before any move.
    if (auto* slider = dynamic_cast<Slider*>(c.widget.get())) slideTo(*slider, c.rect, p);
  }
  // A widget that does not answer now still keeps the press from the world.
  captures_[keyOf(e)] = c;
  return true;
}

void UiPointerRouter::follow(Capture& c, Vec2 p) {
  c.inside = c.rect.contains(p);
  if (c.target != Target::Widget) return;
  // No test of `inside` here: a slider dragged past its rect stays at the nearer end.
  if (auto* slider = dynamic_cast<Slider*>(c.widget.get()); slider && slider->interactable)
    slideTo(*slider, c.rect, p);
}

void UiPointerRouter::finish(Capture& c) {
  switch (c.target) {
    case Target::Widget:
      if (auto* button = dynamic_cast<Button*>(c.widget.get())) {
        button->Click();
      } else if (auto* toggle = dynamic_cast<Toggle*>(c.widget.get())) {
        // Checked again because the toggle may have been disabled since the press.
        if (toggle->interactable && toggle->isActiveAndEnabled()) toggle->setIsOn(!toggle->isOn());
      }
      break;
    case Target::AdClose:
      if (AdOverlay* o = c.overlay.get(); o && !o->ended()) o->Close();
      break;
    case Target::AdSkip:
      if (AdOverlay* o = c.overlay.get(); o && !o->ended()) o->Skip();
      break;
    case Target::Banner:
      // The capture holds the banner weakly, so one destroyed during the gesture gets no click.
      if (auto banner = c.banner.lock(); banner && banner->isVisible()) banner->Click();
      break;
    case Target::Blocker:
      break;
  }
}

// Null also when the primary capture is an ad or a backdrop.
const Component* UiPointerRouter::pressedWidget() const {
  auto it = captures_.find(kPrimaryKey);
  return it == captures_.end() ? nullptr : it->second.widget.get();
}

bool UiPointerRouter::pressedInside() const {
  auto it = captures_.find(kPrimaryKey);
  return it != captures_.end() && it->second.inside;
}

}  // namespace platform
