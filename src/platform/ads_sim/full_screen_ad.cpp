/*
 * Runs one full-screen ad through load, show and close, with the simulation's queue carrying each
 * report to the handlers. A load takes its fill decision at once and delivers it after the unit's
 * latency. A show spends the fill, opens the overlay and queues its reports; the overlay's outcome
 * comes back through end(). Queued work holds a shared_ptr to the ad, so the ad must already be
 * owned by one when it is loaded or shown.
 */
#include "platform/ads_sim/full_screen_ad.h"

#include "platform/ads_sim/ad_simulation.h"

namespace platform {

namespace {
constexpr const char* kNetwork = "primary";
constexpr const char* kNoFill = "No fill.";
constexpr const char* kNotReady = "The ad is not ready to be shown.";
constexpr const char* kAlreadyShowing = "Another full-screen ad is already showing.";
constexpr const char* kShowFailed = "The ad failed to show.";
// What the simulation pays per impression, millionths of a dollar.
constexpr long long kPaidMicrosPerImpression = 1500;
}  // namespace

FullScreenAd::FullScreenAd(std::weak_ptr<AdSimulation> simulation, std::string unitId, AdKind kind)
    : simulation_(std::move(simulation)), unitId_(std::move(unitId)), kind_(kind) {
  if (auto sim = simulation_.lock()) testAd_ = sim->isTestUnit(unitId_);
}

void FullScreenAd::emit(AdSimulation& sim, std::function<void(FullScreenAd&)> fire) {
  // The destroyed flag is tested when the task runs, not when it is queued, so a Destroy() in
  // between still silences the report.
  sim.post(0, [self = shared_from_this(), fire = std::move(fire)] {
    if (!self->destroyed_) fire(*self);
  });
}

// ---------------------------------------------------------------- loading

void FullScreenAd::beginLoad(std::function<void(bool filled)> done) {
  // The ad does not keep the simulation alive; once that is gone a load does nothing and `done` is
  // never called.
  auto sim = simulation_.lock();
  if (!sim || destroyed_) return;
  sim->ensurePump();
  sim->recordLoad(kNetwork, unitId_, kind_);
  loading_ = true;
  // If a second load starts while the first is pending, generation_ becomes 2 and the answer
  // carrying 1 is dropped without calling its `done`.
  const uint64_t generation = ++generation_;
  const bool filled = sim->decideFill(unitId_);
  sim->post(sim->behaviourOf(unitId_).loadLatency,
            [self = shared_from_this(), generation, filled, done = std::move(done)] {
              if (self->destroyed_ || generation != self->generation_) return;
              self->loading_ = false;
              // A no-fill leaves loaded_ as it was, so an earlier unshown fill survives a failed
              // reload.
              if (filled) self->loaded_ = true;
              done(filled);
            });
}

void FullScreenAd::LoadAd(const AdRequest&) {
  // Capturing `this` is enough here, because the task that calls this lambda also holds `self`.
  beginLoad([this](bool filled) {
    if (filled) {
      if (auto handler = OnAdLoaded) handler();
    } else if (auto handler = OnAdFailedToLoad) {
      handler(AdError{AdErrorCode::kNoFill, kNoFill});
    }
  });
}

// ---------------------------------------------------------------- showing

void FullScreenAd::failShow(AdSimulation& sim, int code, const char* message) {
  emit(sim, [error = AdError{code, message}](FullScreenAd& ad) {
    if (auto handler = ad.OnAdFailedToShow) handler(error);
  });
}

void FullScreenAd::Show() {
  auto sim = simulation_.lock();
  if (!sim || destroyed_) return;
  sim->ensurePump();
  if (!loaded_) return failShow(*sim, AdErrorCode::kNotReady, kNotReady);
  // Tested before the fill is spent, so an ad refused because of another overlay can be shown
  // later without a new load.
  if (sim->currentOverlay()) return failShow(*sim, AdErrorCode::kAlreadyShowing, kAlreadyShowing);
  // A fill is good for one show, whether or not the show works.
  loaded_ = false;
  if (sim->takeShowFailure(unitId_)) return failShow(*sim, AdErrorCode::kShowFailed, kShowFailed);

  showing_ = true;
  const AdOverlaySpec spec{kNetwork, unitId_, kind_, kind_ == AdKind::Rewarded, testAd_};
  sim->openOverlay(spec, [self = shared_from_this()](AdOutcome outcome) { self->end(outcome); });
  // Three separate tasks: an OnAdOpened handler that destroys the ad also stops the impression and
  // paid reports.
  emit(*sim, [](FullScreenAd& ad) {
    if (auto handler = ad.OnAdOpened) handler();
  });
  emit(*sim, [](FullScreenAd& ad) {
    if (auto handler = ad.OnAdImpressionRecorded) handler();
  });
  emit(*sim, [](FullScreenAd& ad) {
    if (auto handler = ad.OnAdPaid) handler(AdValue{"USD", kPaidMicrosPerImpression});
  });
}

void FullScreenAd::end(AdOutcome outcome) {
  showing_ = false;
  auto sim = simulation_.lock();
  if (!sim) return;
  // A rewarded ad that was skipped or failed goes straight to the closed report.
  if (kind_ == AdKind::Rewarded && outcome == AdOutcome::Completed) {
    emit(*sim, [](FullScreenAd& ad) {
      if (auto handler = ad.OnUserEarnedReward) handler(Reward{});
    });
  }
  emit(*sim, [](FullScreenAd& ad) {
    if (auto handler = ad.OnAdClosed) handler();
  });
}

void FullScreenAd::Destroy() {
  destroyed_ = true;
  loaded_ = false;
  loading_ = false;
}

}  // namespace platform
