#pragma once
// A panel's own banner: requested whenever the panel is shown (the component
// is enabled) and destroyed whenever it is hidden, so every showing loads a
// fresh one. Result and failure panels carry large ones.
#include <memory>
#include <string>

#include "ads/ad_unit_config.h"
#include "platform/ads_sim/ad_types.h"
#include "platform/ads_sim/banner_view.h"
#include "platform/component.h"
#include "platform/object.h"
#include "platform/ui.h"

enum class BannerTypeNative { Adaptive = 0, Banner = 1 };

class NativeBanner : public platform::Component {
 public:
  // Sizes of the two types, dp: `Adaptive` is a fixed custom size.
  static constexpr platform::AdSize kAdaptiveSize{288, 220, false};
  static constexpr platform::AdSize kBannerSize{320, 50, false};

  // The configured live units (assets/config/ad_units.json) unless the
  // scene sets others; filled when the component wakes, as the
  // configuration belongs to the world it runs in.
  std::string AndroidID;
  // For another platform; kept, not used.
  std::string IosID;
  platform::AdPosition bannerPosition = platform::AdPosition::Center;
  BannerTypeNative _BannerType = BannerTypeNative::Adaptive;
  std::shared_ptr<platform::BannerView> bannerView;
  platform::Ref<platform::RectTransform> _rect;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

  void RequestBanner();
  // Network events: nothing to do but note them.
  void HandleAdLoaded();
  void HandleAdFailedToLoad(const platform::AdError& error);
  void HandleAdOpened();
  void HandleAdClosed();

 private:
  std::string unitId() const;
  void destroyBanner();
};
