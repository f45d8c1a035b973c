#pragma once
// The simulated ad networks on screen: full-screen ads as a covering card
// labelled "Test Ad" (or "Ad") with a close control and, for rewarded videos,
// a skip control; banners as labelled strips. Pure layout: the renderer draws
// it, the pointer router routes hits to it.
#include <memory>
#include <vector>

#include "platform/ads_sim/ad_overlay.h"
#include "platform/ads_sim/ad_types.h"
#include "platform/ads_sim/banner_view.h"
#include "platform/object.h"
#include "platform/render/ui_layout.h"

namespace platform {

class World;

// Reference pixels per dp: ads are sized for a phone 360 dp wide.
inline constexpr float kAdPixelsPerDp = CanvasScale::kReferenceWidth / 360.0f;

struct AdOverlayLayout {
  UiRect screen;
  UiRect card;
  UiRect badge;
  UiRect title;
  UiRect detail;
  UiRect progress;
  UiRect closeButton;
  UiRect skipButton;  // empty size when the ad cannot be skipped
};

AdOverlayLayout LayoutAdOverlay(const CanvasScale& canvas, bool canSkip);
// Where a banner of `size` sits at `position` on the canvas.
UiRect BannerRect(const AdSize& size, AdPosition position, const CanvasScale& canvas);

struct AdTarget {
  enum class Kind { Backdrop, Close, Skip, Banner };
  Kind kind = Kind::Backdrop;
  UiRect rect;
  Ref<AdOverlay> overlay;
  std::weak_ptr<BannerView> banner;
};

// Everything of the ads that takes pointer hits, top-most first: the newest
// overlay's controls and backdrop, then the banners.
std::vector<AdTarget> CollectAdTargets(World& world, const CanvasScale& canvas);
// Overlays still on screen, oldest first.
std::vector<AdOverlay*> VisibleAdOverlays(World& world);
// Banners on screen, oldest first.
std::vector<std::shared_ptr<BannerView>> VisibleBanners(World& world);

}  // namespace platform
