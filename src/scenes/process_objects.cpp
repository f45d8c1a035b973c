/*
 * Publishes the remote config values and applies the start quality level before creating the
 * objects that stay for the whole run.
 */
#include "scenes/process_objects.h"

#include "ads/ad_objects.h"
#include "ads/admob_manager.h"
#include "ads/analytics/firebase_analytics.h"
#include "ads/remote_config_values.h"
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
    // Keeps the object when the scene it was created in is unloaded.
    world.DontDestroyOnLoad(reports);
  }
  CreateScreenFader(world);
  CreateAnalyticsGateway(world);
  CreateAdObjects(world);
  // Skipped when a manager is already registered, so a repeated call adds no second one.
  if (!AdmobManager::Instance(world)) CreateAdmobManager(world);
}
