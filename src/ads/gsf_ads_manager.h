#pragma once
// The screens' short-cuts to the ad facade.
#include <string>

class GSF_AdsManager {
 public:
  // An interstitial with the primary network first. The facade must exist.
  static void ShowInterstitial();
  // A new standard banner at the bottom centre of the screen. The facade must exist.
  static void ShowBanner();
  // Hides the bottom banner, when there is a facade.
  static void HideBanner();
  // The secondary network's rewarded video, when there is a facade; the two
  // arguments are not used.
  static void ShowRewardedVideo(int sequenceID, const std::string& SceneName);
};
