#pragma once
// The ad units, placements and game identifier of the deployment, read from
// "config/ad_units.json" in the assets folder; nothing of it is written in code.
#include <optional>
#include <string>

#include "ads/ad_enums.h"

namespace platform {
class World;
}

// The primary network's published test units.
struct PrimaryTestUnits {
  std::string appId;
  std::string banner;
  std::string interstitial;
  std::string rewarded;
  std::string appOpen;
};

// The primary network's live units of the facade and of the panel banners.
struct PrimaryLiveUnits {
  std::string appId;
  // For devices with at most 2048 MB of memory.
  std::string bannerTwoGb;
  std::string interstitialTwoGb;
  // For devices with more than 2048 MB.
  std::string bannerAboveTwoGb;
  std::string interstitialAboveTwoGb;
  std::string rewarded;
  std::string appOpen;
  std::string nativeBannerAndroid;
  std::string nativeBannerIos;
};

// The price-floor units of the waterfall manager.
struct WaterfallUnits {
  std::string interstitialHigh;
  std::string interstitialMedium;
  std::string interstitial;
  std::string bannerHigh;
  std::string bannerMedium;
  std::string banner;
  std::string bannerBig;
  std::string rewardedHigh;
  std::string rewardedMedium;
  std::string rewarded;
  std::string appOpen;
};

struct SecondaryUnits {
  std::string gameId;
  std::string interstitialPlacement;
  std::string rewardedPlacement;
};

struct AdUnitConfig {
  AdType adType = AdType::TestAds;
  AdPriority adPriority = AdPriority::Admob;
  PrimaryTestUnits test;
  PrimaryLiveUnits live;
  WaterfallUnits waterfall;
  SecondaryUnits secondary;
};

// The file below the assets folder.
inline constexpr const char* kAdUnitConfigFile = "config/ad_units.json";

// Reads the configuration text; nothing and `error` set when it is not valid.
std::optional<AdUnitConfig> ParseAdUnitConfig(const std::string& text,
                                              std::string* error = nullptr);

// The configuration of `world`, read from the assets once per world (an
// unreadable file is logged and leaves every identifier empty).
const AdUnitConfig& AdUnits(platform::World& world);
