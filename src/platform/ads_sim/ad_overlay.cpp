/*
 * Ends a full-screen ad on unscaled time: the frame update, Close, Skip, Fail and destruction each
 * choose an outcome and go through finish, which acts once and reports last.
 */
#include "platform/ads_sim/ad_overlay.h"

#include "platform/world.h"

namespace platform {

double AdOverlay::shownFor() const {
  return world().time().unscaledTime - shownAt_;
}

void AdOverlay::Close() {
  // An ad that cannot be skipped counts as Completed even when closed after 1 of its 5 seconds.
  const bool cutShort = canSkip && shownFor() < onScreenTime - Time::kEpsilon;
  finish(cutShort ? AdOutcome::Skipped : AdOutcome::Completed);
}

void AdOverlay::Skip() {
  finish(AdOutcome::Skipped);
}

void AdOverlay::Fail() {
  finish(AdOutcome::Failed);
}

void AdOverlay::Update() {
  const double shown = shownFor() + Time::kEpsilon;
  if (!watchedToEnd && shown >= onScreenTime / 2) {
    finish(AdOutcome::Skipped);
  } else if (shown >= onScreenTime) {
    finish(AdOutcome::Completed);
  }
}

void AdOverlay::OnDestroy() {
  // Removed from outside (the world shutting down): the ad ends unwatched.
  if (!ended_) finish(AdOutcome::Skipped);
}

void AdOverlay::finish(AdOutcome outcome) {
  if (ended_) return;
  // Set before Destroy, so the OnDestroy that follows finds the ad ended and does not report
  // Skipped on top.
  ended_ = true;
  world().time().release();
  if (!gameObject().destroying()) world().Destroy(&gameObject());
  bool anotherUp = false;
  for (AdOverlay* other : world().FindObjectsOfType<AdOverlay>(true))
    if (!other->ended_) anotherUp = true;
  // Input stays blocked while another overlay is still running.
  if (!anotherUp) world().input().setBlocked(false);
  if (onEnd_) onEnd_(outcome);
}

}  // namespace platform
