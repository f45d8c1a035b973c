/*
 * Waits, then either opens the dialog or moves straight on, depending on a stored flag. Yes writes
 * that flag before loading the next scene; No loads the same scene without writing it, so a player
 * who declines is asked again next time.
 */
#include "frontend/consent_script.h"

#include "frontend/link_opening.h"
#include "frontend/pref_keys.h"
#include "frontend/quality_settings.h"
#include "platform/world.h"

void ConsentScript::Start() {
  StartCoroutine(CheckConsent());
}

platform::Sequence ConsentScript::CheckConsent() {
  co_await platform::WaitForSeconds{kCheckDelaySeconds};
  if (world().prefs().GetInt(pref_keys::kIsFirsttime, 0) != 0) {
    // No serves as the plain way onward here, since it leaves the stored answer untouched.
    No();
    co_return;
  }
  if (dialog) dialog->SetActive(true);
}

void ConsentScript::Yes() {
  world().prefs().SetInt(pref_keys::kIsFirsttime, 1);
  if (dialog) dialog->SetActive(false);
  world().scenes().LoadScene(SplashScreen);
}

void ConsentScript::No() {
  if (dialog) dialog->SetActive(false);
  world().scenes().LoadScene(SplashScreen);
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
