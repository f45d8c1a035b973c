#pragma once
// A banner of the simulated primary network. It is displayed as soon as a
// load fills (unless hidden), stays until destroyed, and reports to its
// handlers on the main loop.
#include <functional>
#include <memory>
#include <string>

#include "platform/ads_sim/ad_types.h"

namespace platform {

class AdSimulation;

class BannerView : public std::enable_shared_from_this<BannerView> {
 public:
  BannerView(std::weak_ptr<AdSimulation> simulation, std::string unitId, AdSize size,
             AdPosition position);

  const std::string& unitId() const { return unitId_; }
  AdSize size() const { return size_; }
  AdPosition position() const { return position_; }
  bool isTestAd() const { return testAd_; }

  void LoadAd(const AdRequest& request);
  void Show();
  void Hide();
  // Takes the banner off the screen for good; no handler is called afterwards.
  void Destroy();
  // The player taps the banner: the advertiser's page opens, then the player comes back.
  void Click();

  bool isLoaded() const { return loaded_; }
  bool isLoading() const { return loading_; }
  bool isHidden() const { return hidden_; }
  bool isDestroyed() const { return destroyed_; }
  // On screen: loaded, not hidden, not destroyed.
  bool isVisible() const { return loaded_ && !hidden_ && !destroyed_; }

  std::function<void()> OnBannerAdLoaded;
  std::function<void(const AdError&)> OnBannerAdLoadFailed;
  std::function<void()> OnAdOpened;
  std::function<void()> OnAdClosed;

 private:
  void finishLoad(uint64_t generation, bool filled);

  std::weak_ptr<AdSimulation> simulation_;
  std::string unitId_;
  AdSize size_;
  AdPosition position_;
  bool testAd_ = false;
  bool loaded_ = false;
  bool loading_ = false;
  bool hidden_ = false;
  bool destroyed_ = false;
  // A newer load makes the answer of an older one void.
  uint64_t generation_ = 0;
};

}  // namespace platform
