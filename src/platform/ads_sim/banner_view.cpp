/*
 * Plays the life of a banner. A load is decided when requested but reported later through the
 * simulation's queue, and a tap reports its opening and closing the same way. Queued calls hold
 * the view by shared pointer, so it must be owned by one and lives until they have run or been
 * dropped; they stay silent once it is destroyed.
 */
#include "platform/ads_sim/banner_view.h"

#include "platform/ads_sim/ad_simulation.h"

namespace platform {

namespace {
constexpr const char* kNetwork = "primary";
constexpr const char* kNoFill = "No fill.";
// Seconds of real time the player spends on the advertiser's page after a tap.
constexpr float kClickAwaySeconds = 1;
}  // namespace

BannerView::BannerView(std::weak_ptr<AdSimulation> simulation, std::string unitId, AdSize size,
                       AdPosition position)
    : simulation_(std::move(simulation)),
      unitId_(std::move(unitId)),
      size_(size),
      position_(position) {
  if (auto sim = simulation_.lock()) testAd_ = sim->isTestUnit(unitId_);
}

void BannerView::LoadAd(const AdRequest&) {
  auto sim = simulation_.lock();
  if (!sim || destroyed_) return;
  sim->ensurePump();
  sim->recordLoad(kNetwork, unitId_, AdKind::Banner);
  loading_ = true;
  // A newer load makes older answers stale: after two quick loads only the second reports.
  const uint64_t generation = ++generation_;
  const bool filled = sim->decideFill(unitId_);
  sim->post(sim->behaviourOf(unitId_).loadLatency, [self = shared_from_this(), generation, filled] {
    self->finishLoad(generation, filled);
  });
}

void BannerView::finishLoad(uint64_t generation, bool filled) {
  if (destroyed_ || generation != generation_) return;
  loading_ = false;
  // A failed load leaves loaded_ alone, so an ad loaded earlier still counts.
  if (filled) {
    loaded_ = true;
    // A copy: the handler may replace itself.
    if (auto handler = OnBannerAdLoaded) handler();
  } else if (auto handler = OnBannerAdLoadFailed) {
    handler(AdError{AdErrorCode::kNoFill, kNoFill});
  }
}

void BannerView::Show() {
  hidden_ = false;
}

void BannerView::Hide() {
  hidden_ = true;
}

void BannerView::Destroy() {
  destroyed_ = true;
  loading_ = false;
}

void BannerView::Click() {
  auto sim = simulation_.lock();
  if (!sim || !isVisible()) return;
  // Even with no delay this waits for the queue, so OnAdOpened never runs inside Click.
  sim->post(0, [self = shared_from_this()] {
    if (auto handler = self->OnAdOpened; handler && !self->destroyed_) handler();
  });
  sim->post(kClickAwaySeconds, [self = shared_from_this()] {
    if (auto handler = self->OnAdClosed; handler && !self->destroyed_) handler();
  });
}

}  // namespace platform
