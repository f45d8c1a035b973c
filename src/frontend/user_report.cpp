/*
 * Hands the report client the game's version and file names at Awake; a client configured earlier
 * keeps its settings.
 */
#include "frontend/user_report.h"

#include "platform/world.h"
#include "progress/gsf_save_load.h"

#ifndef ZAZURIR_VERSION
// Used when the build defines no version.
#define ZAZURIR_VERSION "unknown"
#endif

namespace {
constexpr const char* kPrefsFile = "prefs.json";
}  // namespace

platform::UserReportSettings GameReportSettings() {
  return {ZAZURIR_VERSION, {GSF_SaveLoad::kSaveFileName, kPrefsFile}};
}

void UserReportStartup::Awake() {
  UserReportClient& client = UserReportClient::of(world());
  if (!client.configured())
    client.Configure(world().app().persistentDataPath, GameReportSettings());
}
