/*
 * Turns a world's ads into rectangles on the canvas and into an ordered list of what a pointer can
 * hit. LayoutAdOverlay and BannerRect are plain arithmetic on the canvas size, with y growing
 * upwards. CollectAdTargets asks for visible overlays first and lays out banners only when there
 * are none. The list is meant to be searched from the front, so the small controls come before the
 * backdrop that lies under them.
 */
#include "platform/render/ad_views.h"

#include <algorithm>

#include "platform/ads_sim/ad_networks.h"
#include "platform/world.h"

namespace platform {
namespace {
// Side of the close and skip controls, reference pixels: large touch targets.
constexpr float kControl = 72;
constexpr float kMargin = 24;
}  // namespace

AdOverlayLayout LayoutAdOverlay(const CanvasScale& canvas, bool canSkip) {
  AdOverlayLayout l;
  const Vec2 s = canvas.size;
  l.screen = {{0, 0}, s};
  // The card keeps a margin on both sides until it is 480 wide: a canvas 400 wide gives 352, one
  // 1080 wide gives 480.
  const Vec2 cardSize{std::min(s.x - 2 * kMargin, 480.0f), std::min(s.y * 0.6f, 620.0f)};
  const Vec2 c = s * 0.5f;
  l.card = {c - cardSize * 0.5f, c + cardSize * 0.5f};
  l.badge = {{l.card.min.x + 20, l.card.max.y - 64}, {l.card.min.x + 180, l.card.max.y - 20}};
  l.title = {{l.card.min.x + 20, c.y + 20}, {l.card.max.x - 20, c.y + 120}};
  l.detail = {{l.card.min.x + 20, c.y - 90}, {l.card.max.x - 20, c.y + 10}};
  // Starts 150 above the card's foot, clear of the skip button, whose top is at 40 + 72 = 112.
  l.progress = {{l.card.min.x + 40, l.card.min.y + 150}, {l.card.max.x - 40, l.card.min.y + 166}};
  l.closeButton = {{s.x - kMargin - kControl, s.y - kMargin - kControl},
                   {s.x - kMargin, s.y - kMargin}};
  if (canSkip)
    l.skipButton = {{c.x - 110, l.card.min.y + 40}, {c.x + 110, l.card.min.y + 40 + kControl}};
  else
    l.skipButton = {{c.x, c.y}, {c.x, c.y}};
  return l;
}

UiRect BannerRect(const AdSize& size, AdPosition position, const CanvasScale& canvas) {
  const Vec2 s = canvas.size;
  // Cutting the size to the canvas keeps the offsets below from going negative.
  const float w = std::min(s.x, static_cast<float>(size.width) * kAdPixelsPerDp);
  const float h = std::min(s.y, static_cast<float>(size.height) * kAdPixelsPerDp);
  // Centred on both axes to begin with; a case overwrites only the axes it pins, so Top keeps the
  // centred x.
  float x = (s.x - w) / 2, y = (s.y - h) / 2;
  switch (position) {
    case AdPosition::Top:
      y = s.y - h;
      break;
    case AdPosition::Bottom:
      y = 0;
      break;
    case AdPosition::TopLeft:
      x = 0;
      y = s.y - h;
      break;
    case AdPosition::TopRight:
      x = s.x - w;
      y = s.y - h;
      break;
    case AdPosition::BottomLeft:
      x = 0;
      y = 0;
      break;
    case AdPosition::BottomRight:
      x = s.x - w;
      y = 0;
      break;
    case AdPosition::Center:
      break;
  }
  return {{x, y}, {x + w, y + h}};
}

std::vector<AdOverlay*> VisibleAdOverlays(World& world) {
  std::vector<AdOverlay*> out;
  for (AdOverlay* o : world.FindObjectsOfType<AdOverlay>())
    if (!o->ended() && o->enabled()) out.push_back(o);
  return out;
}

std::vector<std::shared_ptr<BannerView>> VisibleBanners(World& world) {
  auto networks = world.shared<AdNetworks>();
  if (!networks) return {};
  return networks->primary.visibleBanners();
}

std::vector<AdTarget> CollectAdTargets(World& world, const CanvasScale& canvas) {
  std::vector<AdTarget> out;
  auto overlays = VisibleAdOverlays(world);
  if (!overlays.empty()) {
    // Older overlays get no targets, even where they would show round the newest one.
    AdOverlay* top = overlays.back();
    AdOverlayLayout l = LayoutAdOverlay(canvas, top->canSkip);
    out.push_back({AdTarget::Kind::Close, l.closeButton, top, {}});
    if (top->canSkip) out.push_back({AdTarget::Kind::Skip, l.skipButton, top, {}});
    out.push_back({AdTarget::Kind::Backdrop, l.screen, top, {}});
    // Nothing below a full-screen ad takes hits.
    return out;
  }
  auto banners = VisibleBanners(world);
  // Reversed, so that of two overlapping banners the newer is hit first. A target holds its banner
  // weakly and does not keep it alive.
  for (auto it = banners.rbegin(); it != banners.rend(); ++it)
    out.push_back(
        {AdTarget::Kind::Banner, BannerRect((*it)->size(), (*it)->position(), canvas), {}, *it});
  return out;
}

}  // namespace platform
