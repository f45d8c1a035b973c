/*
 * Runs a placement-based ad network on top of the shared simulation: initialise, load a placement
 * by name, then show it. State per placement lives in one map, where a load sets the fill and a
 * show uses it up. Refusals are not thrown or returned but queued as listener calls, as are
 * successes. Listeners are copied into the queued tasks, so callers need not keep theirs alive,
 * and any handler may be left empty.
 */
#include "platform/ads_sim/secondary_ad_network.h"

#include "platform/ads_sim/ad_simulation.h"

namespace platform {

namespace {
constexpr const char* kNetwork = "secondary";
constexpr const char* kEmptyGameId = "the game identifier is empty";
constexpr const char* kInitRefused = "initialisation failed";
constexpr const char* kNotInitializedMessage = "the network is not initialised";
constexpr const char* kEmptyPlacement = "the placement identifier is empty";
constexpr const char* kNoFillMessage = "no ad available for the placement";
constexpr const char* kNotReadyMessage = "the placement has no ad loaded";
constexpr const char* kAlreadyShowingMessage = "another full-screen ad is showing";
constexpr const char* kPlayerErrorMessage = "the video could not be played";

// Failed leaves the switch for the shared return, so a value outside the listed cases is also
// reported as Failed.
ShowCompletionState stateOf(AdOutcome outcome) {
  switch (outcome) {
    case AdOutcome::Completed:
      return ShowCompletionState::Completed;
    case AdOutcome::Skipped:
      return ShowCompletionState::Skipped;
    case AdOutcome::Failed:
      break;
  }
  return ShowCompletionState::Failed;
}
}  // namespace

SecondaryAdNetwork::SecondaryAdNetwork(std::shared_ptr<AdSimulation> simulation)
    : simulation_(std::move(simulation)) {}

// ---------------------------------------------------------------- initialisation

void SecondaryAdNetwork::Initialize(const std::string& gameId, bool testMode,
                                    SecondaryInitListener listener) {
  simulation_->ensurePump();
  // When both conditions fail, the empty identifier decides which error is reported. A refused
  // call leaves the game identifier, test mode and initialised flag as they were.
  const bool accepted = !gameId.empty() && simulation_->config().secondaryInitSucceeds;
  if (!accepted) {
    const std::string error = gameId.empty() ? kInvalidArgument : kInternalError;
    const std::string message = gameId.empty() ? kEmptyGameId : kInitRefused;
    simulation_->post(simulation_->config().initLatency, [listener, error, message] {
      if (listener.OnInitializationFailed) listener.OnInitializationFailed(error, message);
    });
    return;
  }
  gameId_ = gameId;
  testMode_ = testMode;
  // The identifier and test mode apply at once, but loads and shows are refused until this task
  // has run.
  simulation_->post(simulation_->config().initLatency, [this, listener] {
    initialized_ = true;
    if (listener.OnInitializationComplete) listener.OnInitializationComplete();
  });
}

void SecondaryAdNetwork::SetPrivacyConsent(bool personalised) {
  simulation_->setPersonalised(kNetwork, personalised);
}

bool SecondaryAdNetwork::privacyConsent() const {
  return simulation_->personalised(kNetwork);
}

bool SecondaryAdNetwork::isTest(const std::string& placementId) const {
  // Test mode marks every placement as a test; without it the simulation decides by placement.
  return testMode_ || simulation_->isTestUnit(placementId);
}

// ---------------------------------------------------------------- loading

void SecondaryAdNetwork::Load(const std::string& placementId, SecondaryLoadListener listener) {
  simulation_->ensurePump();
  // Missing initialisation outranks an empty placement, and the message below is picked in the
  // same order so that code and text agree.
  const char* error = !initialized_         ? kNotInitialized
                      : placementId.empty() ? kInvalidArgument
                                            : nullptr;
  if (error) {
    const std::string message = !initialized_ ? kNotInitializedMessage : kEmptyPlacement;
    simulation_->post(0, [listener, placementId, error = std::string(error), message] {
      if (listener.OnAdFailedToLoad) listener.OnAdFailedToLoad(placementId, error, message);
    });
    return;
  }
  // Recorded only for accepted loads. A placement not configured as rewarded counts as an
  // interstitial, so an unknown name is no error here.
  simulation_->recordLoad(kNetwork, placementId,
                          simulation_->config().rewardedPlacements.contains(placementId)
                              ? AdKind::Rewarded
                              : AdKind::Interstitial);
  Placement& placement = placements_[placementId];
  // The loaded flag is left alone: an earlier fill can still be shown while this load runs, and
  // survives if it ends without a fill.
  placement.loading = true;
  // Numbers the loads of one placement. If loads 1 and 2 overlap, the placement stands at 2, so
  // the answer carrying 1 is dropped and the first listener hears nothing.
  const uint64_t generation = ++placement.generation;
  // The fill is settled when the load is asked for; changes made during the latency do not alter
  // this answer.
  const bool filled = simulation_->decideFill(placementId);
  simulation_->post(simulation_->behaviourOf(placementId).loadLatency,
                    [this, placementId, generation, filled, listener] {
                      finishLoad(placementId, generation, filled, listener);
                    });
}

void SecondaryAdNetwork::finishLoad(const std::string& placementId, uint64_t generation,
                                    bool filled, const SecondaryLoadListener& listener) {
  Placement& placement = placements_[placementId];
  // Must come before any flag changes, or an outdated answer would clear the loading flag of the
  // newer load.
  if (generation != placement.generation) return;
  placement.loading = false;
  if (filled) {
    placement.loaded = true;
    if (listener.OnAdLoaded) listener.OnAdLoaded(placementId);
  } else if (listener.OnAdFailedToLoad) {
    listener.OnAdFailedToLoad(placementId, kNoFill, kNoFillMessage);
  }
}

bool SecondaryAdNetwork::IsLoaded(const std::string& placementId) const {
  // Looks up with find rather than operator[], so asking about an unknown placement answers false
  // without adding an entry.
  auto it = placements_.find(placementId);
  return it != placements_.end() && it->second.loaded;
}

bool SecondaryAdNetwork::IsLoading(const std::string& placementId) const {
  auto it = placements_.find(placementId);
  return it != placements_.end() && it->second.loading;
}

// ---------------------------------------------------------------- showing

void SecondaryAdNetwork::failShow(const std::string& placementId, const char* error,
                                  const std::string& message,
                                  const SecondaryShowListener& listener) {
  simulation_->post(0, [listener, placementId, error = std::string(error), message] {
    if (listener.OnShowFailure) listener.OnShowFailure(placementId, error, message);
  });
}

void SecondaryAdNetwork::Show(const std::string& placementId, SecondaryShowListener listener) {
  simulation_->ensurePump();
  // These three checks come before the fill is spent, so a show refused because another ad is up
  // keeps its fill for a later try.
  if (!initialized_)
    return failShow(placementId, kNotInitialized, kNotInitializedMessage, listener);
  if (!IsLoaded(placementId)) return failShow(placementId, kNotReady, kNotReadyMessage, listener);
  if (simulation_->currentOverlay())
    return failShow(placementId, kAlreadyShowing, kAlreadyShowingMessage, listener);
  // A fill is good for one show, whether or not the show works.
  placements_[placementId].loaded = false;
  // Asked only after the fill is spent: a player error therefore costs the ad, and the placement
  // must be loaded again.
  if (simulation_->takeShowFailure(placementId))
    return failShow(placementId, kVideoPlayerError, kPlayerErrorMessage, listener);

  const bool rewarded = simulation_->config().rewardedPlacements.contains(placementId);
  // Both kinds are videos: the player may skip an interstitial, and may cut a
  // rewarded video short at the cost of its reward.
  const AdOverlaySpec spec{kNetwork, placementId,
                           rewarded ? AdKind::Rewarded : AdKind::Interstitial, true,
                           isTest(placementId)};
  // The outcome callback holds the simulation and copies of the listener and placement instead of
  // this, so reporting the end of a show does not depend on the network object.
  auto simulation = simulation_;
  simulation_->openOverlay(spec, [simulation, listener, placementId](AdOutcome outcome) {
    // The outcome is translated now but reported through the queue, so OnShowComplete does not run
    // inside the overlay's own callback.
    simulation->post(0, [listener, placementId, state = stateOf(outcome)] {
      if (listener.OnShowComplete) listener.OnShowComplete(placementId, state);
    });
  });
  // Reached only once every refusal has been ruled out, so one show never reports both
  // OnShowFailure and OnShowStart.
  simulation_->post(0, [listener, placementId] {
    if (listener.OnShowStart) listener.OnShowStart(placementId);
  });
}

}  // namespace platform
