#pragma once
// An interstitial, rewarded or app-open ad of the simulated primary network.
// A load fills it once; a show puts its overlay up (the fill is used up) and
// reports opened, impression, paid, then (for a rewarded ad watched to its
// end) the reward and finally closed, each on the main loop.
#include <functional>
#include <memory>
#include <string>

#include "platform/ads_sim/ad_overlay.h"
#include "platform/ads_sim/ad_types.h"

namespace platform {

class AdSimulation;

class FullScreenAd : public std::enable_shared_from_this<FullScreenAd> {
 public:
  FullScreenAd(std::weak_ptr<AdSimulation> simulation, std::string unitId, AdKind kind);

  const std::string& unitId() const { return unitId_; }
  AdKind kind() const { return kind_; }
  bool isTestAd() const { return testAd_; }

  // Loads (again); an unshown fill is kept until a newer load answers.
  void LoadAd(const AdRequest& request);
  bool IsLoaded() const { return loaded_ && !destroyed_; }
  bool isLoading() const { return loading_; }
  bool isShowing() const { return showing_; }
  void Show();
  // No handler is called afterwards.
  void Destroy();

  std::function<void()> OnAdLoaded;
  std::function<void(const AdError&)> OnAdFailedToLoad;
  // Presented / opened.
  std::function<void()> OnAdOpened;
  // Dismissed / closed.
  std::function<void()> OnAdClosed;
  // Failed to show / present.
  std::function<void(const AdError&)> OnAdFailedToShow;
  std::function<void()> OnAdImpressionRecorded;
  std::function<void(const AdValue&)> OnAdPaid;
  std::function<void(const Reward&)> OnUserEarnedReward;

 private:
  friend class PrimaryAdNetwork;
  // Starts a load and tells `done` whether it filled (after the unit's latency).
  void beginLoad(std::function<void(bool filled)> done);
  void end(AdOutcome outcome);
  void failShow(AdSimulation& sim, int code, const char* message);
  // Queues `fire` for the main loop unless the ad has been destroyed by then.
  void emit(AdSimulation& sim, std::function<void(FullScreenAd&)> fire);

  std::weak_ptr<AdSimulation> simulation_;
  std::string unitId_;
  AdKind kind_;
  bool testAd_ = false;
  bool loaded_ = false;
  bool loading_ = false;
  bool showing_ = false;
  bool destroyed_ = false;
  uint64_t generation_ = 0;
};

}  // namespace platform
