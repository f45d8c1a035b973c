#pragma once
// The simulated primary ad network: banners (standard, medium rectangle,
// custom, anchored adaptive), interstitials, rewarded and app-open ads.
// Everything it reports reaches the game on the main loop.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/ads_sim/ad_types.h"
#include "platform/ads_sim/banner_view.h"
#include "platform/ads_sim/full_screen_ad.h"

namespace platform {

class AdSimulation;

struct InitializationStatus {
  bool ready = true;
};

// Settings that apply to every request of the app.
struct RequestConfiguration {
  // The player did not consent: ads are not personalised.
  bool nonPersonalizedAds = false;
};

class PrimaryAdNetwork {
 public:
  using AppOpenLoaded =
      std::function<void(std::shared_ptr<FullScreenAd> ad, std::optional<AdError> error)>;

  explicit PrimaryAdNetwork(std::shared_ptr<AdSimulation> simulation);

  // Reports completion after the configured start-up time.
  void Initialize(std::function<void(const InitializationStatus&)> onComplete);
  bool initialized() const { return initialized_; }
  int initializeCalls() const { return initializeCalls_; }
  void SetRequestConfiguration(const RequestConfiguration& configuration);
  RequestConfiguration requestConfiguration() const;

  // The creators throw std::invalid_argument for an empty unit identifier,
  // as the real SDK refuses one.
  std::shared_ptr<BannerView> CreateBanner(const std::string& unitId, AdSize size,
                                           AdPosition position);
  std::shared_ptr<FullScreenAd> CreateInterstitial(const std::string& unitId);
  std::shared_ptr<FullScreenAd> CreateRewarded(const std::string& unitId);
  // Loads an app-open ad; `onLoaded` gets the ad, or no ad and the error.
  void LoadAppOpenAd(const std::string& unitId, AdOrientation orientation, const AdRequest& request,
                     AppOpenLoaded onLoaded);

  // Height the network gives an anchored adaptive banner of `widthDp` in
  // the screen's current orientation.
  AdSize AnchoredAdaptiveSize(int widthDp) const;
  // The screen's width in dp, for full-width banners.
  int screenWidthDp() const;
  // Whether a banner of `size` fits on the screen as it is now; one that
  // does not (a full-width banner after the screen turned) is not shown.
  bool fitsScreen(AdSize size) const;

  // --- for tests and the front end ---
  // Banners created and not destroyed, oldest first.
  std::vector<std::shared_ptr<BannerView>> liveBanners() const;
  // Those on screen: loaded, not hidden, and as large as they say.
  std::vector<std::shared_ptr<BannerView>> visibleBanners() const;
  AdSimulation& simulation() const { return *simulation_; }

 private:
  std::shared_ptr<FullScreenAd> create(const std::string& unitId, AdKind kind);

  std::shared_ptr<AdSimulation> simulation_;
  bool initialized_ = false;
  int initializeCalls_ = 0;
  std::vector<std::weak_ptr<BannerView>> banners_;
};

}  // namespace platform
