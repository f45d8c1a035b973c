#pragma once
// The splash screen: prepares the process for play (clock, audio, frame
// rate, screen sleep), loads the progress once per process, fills its bar
// over WaitTime seconds while it polls for the app-open ad every 0.6 s, and
// loads the next scene. The first full-screen ad, when the app-open ad is
// there and the pacing allows one (ads/ad_pacing.h), comes only once the
// bar is full: until then the screen's AdFreeScreen keeps every ad away.
#include "frontend/scenes_enum.h"
#include "platform/component.h"
#include "platform/object.h"
#include "platform/sequence.h"
#include "platform/ui.h"

class GSF_SplashScreen : public platform::Component {
 public:
  // From the component's first frame to StartFunction, seconds of game time.
  static constexpr float kStartDelaySeconds = 0.1f;
  // Between two looks for the app-open ad, seconds of game time.
  static constexpr float kAdPollSeconds = 0.6f;
  // Frames per second asked of the platform.
  static constexpr int kFrameRate = 60;

  Scenes NextScene = Scenes::MainMenu;
  // Length of the splash, seconds; the bar fills over it.
  float WaitTime = 3;
  platform::Ref<platform::Image> fillBar;

  void Start() override;
  const platform::NamedOperations* operations() const override;

  void StartFunction();
  void InitializeGame();
  void LoadOpenAds();
  platform::Sequence StartGame();
  void ShowOpenAds();

 private:
  void showFirstAd();
  bool barFull_ = false;
  // The app-open ad came while the bar was filling.
  bool adReady_ = false;
};
