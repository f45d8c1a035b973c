#include "scenes/process_objects.h"

#include "ads/ad_consent.h"
#include "ads/analytics/firebase_analytics.h"
#include "ads/remote_config_values.h"
#include "frontend/pref_keys.h"
#include "frontend/quality_settings.h"
#include "frontend/screen_fader.h"
#include "frontend/user_report.h"
#include "platform/world.h"

namespace {
constexpr const char* kUserReportObjectName = "UserReport";
}  // namespace

void CreateProcessObjects(platform::World& world) {
  PublishRemoteConfigValues(world);
  ApplyStartQualityLevel(world);
  {
    auto scope = world.construction();
    platform::GameObject* reports = world.CreateObject(kUserReportObjectName);
    reports->AddComponent<UserReportStartup>();
    world.DontDestroyOnLoad(reports);
  }
  CreateScreenFader(world);
  CreateAnalyticsGateway(world);
  // The ad layer starts on the player's answer: one stored by an earlier
  // launch, or (without one) the consent dialog's.
  if (world.prefs().GetInt(pref_keys::kIsFirsttime, 0) != 0)
    AnswerAdConsent(world, AdConsent::Personalised);
}
