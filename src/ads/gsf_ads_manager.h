#pragma once
// The screens' short-cuts to the ad facade.
#include <string>

namespace platform {
class World;
}

class GSF_AdsManager {
 public:
  // An interstitial with the primary network first. The facade must exist.
  static void ShowInterstitial(platform::World& world);
  // A new standard banner at the bottom centre of the screen. The facade must exist.
  static void ShowBanner(platform::World& world);
  // Hides the bottom banner, when there is a facade.
  static void HideBanner(platform::World& world);
  // The secondary network's rewarded video, when there is a facade; the two
  // arguments are not used.
  static void ShowRewardedVideo(platform::World& world, int sequenceID,
                                const std::string& SceneName);
};
