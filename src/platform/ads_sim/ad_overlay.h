#pragma once
// A full-screen ad on screen: an overlay object that covers the screen,
// blocks the game's input and holds its game time until it closes. The windowed front end draws it
// from these fields and wires its close and skip controls to Close and Skip;
// headless runs let it run out its on-screen time or script the outcome.
#include <functional>
#include <string>

#include "platform/ads_sim/ad_types.h"
#include "platform/component.h"

namespace platform {

// How a full-screen ad ended.
enum class AdOutcome { Completed, Skipped, Failed };

class AdOverlay : public Component {
 public:
  // "primary" or "secondary".
  std::string network;
  std::string unitId;
  // "Test Ad" on test units, "Ad" otherwise.
  std::string label;
  AdKind kind = AdKind::Interstitial;
  // A video the player may skip (forfeiting a reward); other ads only close.
  bool canSkip = false;
  // Seconds of real time the ad stays up before the player closes it.
  float onScreenTime = 5;
  // When false the player skips the video half-way through its on-screen time.
  bool watchedToEnd = true;

  // The close control: a skippable video closed before its on-screen time ran
  // out counts as skipped.
  void Close();
  void Skip();
  // The ad broke while on screen (a video that could not play on).
  void Fail();

  bool ended() const { return ended_; }
  // Seconds of real time since the ad came up.
  double shownFor() const;

  void Update() override;
  void OnDestroy() override;

 private:
  friend class AdSimulation;
  void finish(AdOutcome outcome);

  std::function<void(AdOutcome)> onEnd_;
  double shownAt_ = 0;
  bool ended_ = false;
};

}  // namespace platform
