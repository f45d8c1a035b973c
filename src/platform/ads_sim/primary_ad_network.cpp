/*
 * Builds banners and full-screen ads from unit identifiers and works out banner geometry from the
 * current screen. The shared simulation holds the personalisation flag, the task queue and the
 * screen, while this class keeps its start-up state and weak references to banners. Interstitials
 * and rewarded ads are only constructed here, but an app-open ad also starts loading at once and
 * reaches the caller through a callback. Banner queries build on each other: live banners are
 * gathered first, then narrowed to those visible and fitting.
 */
#include "platform/ads_sim/primary_ad_network.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "platform/ads_sim/ad_simulation.h"
#include "platform/world.h"

namespace platform {

namespace {
constexpr const char* kNetwork = "primary";
constexpr const char* kNoFill = "No fill.";
constexpr const char* kEmptyUnit = "ad unit identifier must not be empty";
// Anchored adaptive banners: a tenth of the screen height, kept between these (dp).
constexpr int kAdaptiveMinHeightPortrait = 50;
constexpr int kAdaptiveMinHeightLandscape = 32;
constexpr int kAdaptiveMaxHeight = 90;
// Screen density the dp unit is defined against, dots per inch.
constexpr float kBaseDpi = 160;

void requireUnit(const std::string& unitId) {
  if (unitId.empty()) throw std::invalid_argument(kEmptyUnit);
}
}  // namespace

PrimaryAdNetwork::PrimaryAdNetwork(std::shared_ptr<AdSimulation> simulation)
    : simulation_(std::move(simulation)) {}

void PrimaryAdNetwork::Initialize(std::function<void(const InitializationStatus&)> onComplete) {
  ++initializeCalls_;
  simulation_->ensurePump();
  simulation_->post(simulation_->config().initLatency, [this, onComplete = std::move(onComplete)] {
    initialized_ = true;
    if (onComplete) onComplete(InitializationStatus{});
  });
}

void PrimaryAdNetwork::SetRequestConfiguration(const RequestConfiguration& configuration) {
  // The simulation stores the opposite sense: nonPersonalizedAds = true is kept as personalised =
  // false, and requestConfiguration() negates it back.
  simulation_->setPersonalised(kNetwork, !configuration.nonPersonalizedAds);
}

RequestConfiguration PrimaryAdNetwork::requestConfiguration() const {
  return {!simulation_->personalised(kNetwork)};
}

// ---------------------------------------------------------------- banners

std::shared_ptr<BannerView> PrimaryAdNetwork::CreateBanner(const std::string& unitId, AdSize size,
                                                           AdPosition position) {
  requireUnit(unitId);
  // Only the width of an adaptive request counts. The height is fixed here from the present
  // orientation and is not recomputed if the screen turns later.
  if (size.adaptive) size = AnchoredAdaptiveSize(size.width);
  auto banner = std::make_shared<BannerView>(simulation_, unitId, size, position);
  // Pruning on each creation keeps the list from growing with dead entries. The references are
  // weak, so the caller must hold the returned pointer to keep the banner alive.
  std::erase_if(banners_, [](const std::weak_ptr<BannerView>& b) {
    auto live = b.lock();
    return !live || live->isDestroyed();
  });
  banners_.push_back(banner);
  return banner;
}

int PrimaryAdNetwork::screenWidthDp() const {
  const Screen& screen = simulation_->world().screen();
  // Pixels to dp, rounded to nearest: 1080 px at 440 dpi is 392.7, giving 393.
  return static_cast<int>(std::lround(screen.width * kBaseDpi / screen.dpi));
}

AdSize PrimaryAdNetwork::AnchoredAdaptiveSize(int widthDp) const {
  const Screen& screen = simulation_->world().screen();
  const float heightDp = screen.height * kBaseDpi / screen.dpi;
  const bool landscape = screen.width > screen.height;
  const int minHeight = landscape ? kAdaptiveMinHeightLandscape : kAdaptiveMinHeightPortrait;
  // A screen 2400 px high at 480 dpi is 800 dp, so the banner gets 80. At 1000 dp the tenth is 100
  // and is cut to 90.
  const int height =
      std::clamp(static_cast<int>(std::lround(heightDp / 10)), minHeight, kAdaptiveMaxHeight);
  return AdSize{widthDp, height, true};
}

std::vector<std::shared_ptr<BannerView>> PrimaryAdNetwork::liveBanners() const {
  std::vector<std::shared_ptr<BannerView>> out;
  for (const auto& weak : banners_)
    if (auto banner = weak.lock(); banner && !banner->isDestroyed()) out.push_back(banner);
  return out;
}

bool PrimaryAdNetwork::fitsScreen(AdSize size) const {
  const Screen& screen = simulation_->world().screen();
  // With 1080 px at 440 dpi, screenWidthDp() gives 393 but the exact width is 392.7; the half dp
  // lets that full-width banner pass.
  const float dpPerPixel = kBaseDpi / screen.dpi;
  // Half a dp of rounding: a banner as wide as the screen fits it.
  return static_cast<float>(size.width) <= screen.width * dpPerPixel + 0.5f &&
         static_cast<float>(size.height) <= screen.height * dpPerPixel + 0.5f;
}

std::vector<std::shared_ptr<BannerView>> PrimaryAdNetwork::visibleBanners() const {
  auto out = liveBanners();
  // Filters a copy, so a banner that no longer fits stays live and counts as visible again once
  // the screen suits it.
  std::erase_if(out, [this](const auto& banner) {
    return !banner->isVisible() || !fitsScreen(banner->size());
  });
  return out;
}

// ---------------------------------------------------------------- full-screen ads

std::shared_ptr<FullScreenAd> PrimaryAdNetwork::create(const std::string& unitId, AdKind kind) {
  requireUnit(unitId);
  return std::make_shared<FullScreenAd>(simulation_, unitId, kind);
}

std::shared_ptr<FullScreenAd> PrimaryAdNetwork::CreateInterstitial(const std::string& unitId) {
  return create(unitId, AdKind::Interstitial);
}

std::shared_ptr<FullScreenAd> PrimaryAdNetwork::CreateRewarded(const std::string& unitId) {
  return create(unitId, AdKind::Rewarded);
}

void PrimaryAdNetwork::LoadAppOpenAd(const std::string& unitId, AdOrientation, const AdRequest&,
                                     AppOpenLoaded onLoaded) {
  // An empty unit identifier throws from here, before any load starts, and so never arrives as an
  // AdError.
  auto ad = create(unitId, AdKind::AppOpen);
  // The ad is handed over only when it filled; until then the load keeps it.
  ad->beginLoad([ad, onLoaded = std::move(onLoaded)](bool filled) {
    if (!onLoaded) return;
    if (filled) {
      onLoaded(ad, std::nullopt);
    } else {
      onLoaded(nullptr, AdError{AdErrorCode::kNoFill, kNoFill});
    }
  });
}

}  // namespace platform
