#include "frontend/consent_script.h"

#include "ads/ad_consent.h"
#include "frontend/link_opening.h"
#include "frontend/pref_keys.h"
#include "frontend/quality_settings.h"
#include "platform/world.h"

void ConsentScript::Start() {
  if (!fromSettings) StartCoroutine(CheckConsent());
}

void ConsentScript::Open() {
  if (dialog) dialog->SetActive(true);
}

platform::Sequence ConsentScript::CheckConsent() {
  co_await platform::WaitForSeconds{kCheckDelaySeconds};
  if (world().prefs().GetInt(pref_keys::kIsFirsttime, 0) != 0) {
    // An earlier Yes: the ad layer may already run on it (harmless again).
    AnswerAdConsent(world(), AdConsent::Personalised);
    No();
    co_return;
  }
  MarkConsentAsked(world());
  if (dialog) dialog->SetActive(true);
}

void ConsentScript::Yes() {
  world().prefs().SetInt(pref_keys::kIsFirsttime, 1);
  if (dialog) dialog->SetActive(false);
  AnswerAdConsent(world(), AdConsent::Personalised);
  if (!fromSettings) world().scenes().LoadScene(SplashScreen);
}

void ConsentScript::No() {
  // The player's No (the dialog is up); called on the way past the dialog
  // after a stored Yes, it answers nothing.
  if (dialog && dialog->activeSelf()) {
    dialog->SetActive(false);
    AnswerAdConsent(world(), AdConsent::NonPersonalised);
    if (fromSettings) world().prefs().DeleteKey(pref_keys::kIsFirsttime);
  }
  if (!fromSettings) world().scenes().LoadScene(SplashScreen);
}

void ConsentScript::openPrivacyPolicy() {
  OpenLinkFromScreen(world(), PrivacyPolicyLink, messageUi.get());
}

void ConsentScript::openTermPolicy() {
  OpenLinkFromScreen(world(), TermConditionsLink, messageUi.get());
}

void ConsentScript::SetQualitySettingByDefault() {
  SetQualityLevel(world(), QualityLevelForMemory(world().app().systemMemorySize), true);
}
