#include "scenes/puzzle/hud_columns.h"

#include <algorithm>

#include "ads/banner_clearance.h"
#include "frontend/landscape_columns.h"
#include "platform/world.h"

namespace {

HudColumns::Spot spotOf(const platform::RectTransform& r) {
  return {r.anchorMin.x, r.anchoredPosition, r.sizeDelta};
}

}  // namespace

void HudColumns::place(platform::RectTransform& widget, Spot wide) {
  if (!wide.size) wide.size = widget.sizeDelta;
  placed_.push_back({platform::Ref<platform::RectTransform>(&widget), spotOf(widget), wide});
  if (wide_) put(widget, wide);
}

void HudColumns::put(platform::RectTransform& widget, const Spot& spot) {
  widget.anchorMin.x = widget.anchorMax.x = spot.anchorX;
  widget.anchoredPosition = spot.at;
  if (spot.size) widget.sizeDelta = *spot.size;
  // A widget the banner moves down rests at its new place.
  if (BannerClearance* c = clearance.get()) c->moveRest(widget, spot.at.y);
}

void HudColumns::apply(bool wide, float canvasWidth) {
  if (platform::RectTransform* h = hud.get()) {
    if (!hudTall_) hudTall_ = spotOf(*h);
    h->anchorMin.x = wide ? 0 : hudTall_->anchorX;
    h->anchorMax.x = wide ? 1 : hudTall_->anchorX;
    h->sizeDelta.x = wide ? 0 : hudTall_->size->x;
  }
  for (Placed& p : placed_)
    if (platform::RectTransform* w = p.widget.get()) put(*w, wide ? p.wide : p.tall);
  if (BannerClearance* c = clearance.get()) {
    // As large as the height allows, and no wider than the room between
    // the columns: the lot fits a portrait screen's width at its size.
    const float room = (canvasWidth - 2 * columnWidth) / LandscapeColumns::kReferenceWidth;
    c->growInto(topMargin, bottomMargin, wide ? std::min(largestZoom, room) : 1);
  }
}

// Before the banner's clearance (made after this on the HUD), so widgets
// moved this frame are followed before the frame is drawn.
void HudColumns::LateUpdate() {
  const platform::Screen& screen = world().screen();
  const float canvasWidth = LandscapeColumns::CanvasWidth(screen.width, screen.height);
  const bool wide = LandscapeColumns::Wide(canvasWidth);
  if (wide == wide_ && canvasWidth == canvasWidth_) return;
  wide_ = wide;
  canvasWidth_ = canvasWidth;
  apply(wide, canvasWidth);
}
