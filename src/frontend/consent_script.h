#pragma once
// The consent screen, the app's first scene: 0.5 s after it starts it asks
// the player once to accept the privacy policy and terms, remembers a Yes in
// the preferences store, and goes on to the splash screen. Nothing of the
// ad layer runs before the answer: Yes starts it with personalised ads, No
// with non-personalised ones (ads/ad_consent.h).
#include <string>

#include "frontend/scene_names.h"
#include "platform/component.h"
#include "platform/game_object.h"
#include "platform/object.h"
#include "platform/sequence.h"
#include "platform/ui.h"

class ConsentScript : public platform::Component {
 public:
  // Wait before the dialog is decided on, seconds of game time.
  static constexpr float kCheckDelaySeconds = 0.5f;

  std::string PrivacyPolicyLink;
  std::string TermConditionsLink;
  std::string SplashScreen = scene_names::kSplash;
  platform::Ref<platform::GameObject> dialog;
  // The screen's message line (a player without a browser is told there).
  platform::Ref<platform::Text> messageUi;
  // The same dialog opened again from the settings ("Privacy choices"): it
  // asks nothing by itself, and an answer closes it where the player is.
  // Yes stores the consent as the first launch does; No takes a stored Yes
  // back, so that no later launch runs on consent the player withdrew.
  bool fromSettings = false;

  void Start() override;
  void Yes();
  void No();
  // Shows the dialog (the settings' "Privacy choices").
  void Open();
  void openPrivacyPolicy();
  void openTermPolicy();
  void SetQualitySettingByDefault();

 private:
  platform::Sequence CheckConsent();
};
