#include "scenes/start_scene.h"

#include "ads/ad_objects.h"
#include "ads/analytics/firebase_analytics.h"
#include "frontend/screen_fader.h"
#include "platform/log.h"
#include "platform/world.h"
#include "progress/load_progress.h"
#include "progress/save_data.h"

namespace {

// Loads the progress as the scene is built, as the splash screen will, so
// that whatever the app starts next finds the record in place.
void loadProgress(platform::World& world) {
  LoadProgressRecord(world, true);
  if (SaveData* save = SaveData::Instance(world))
    platform::Debug::Log("progress loaded: puzzle level " + std::to_string(save->ParkingLevel));
}

}  // namespace

void BuildStartScene(platform::World& world) {
  // The process-wide objects: created here once, they survive every later load.
  CreateScreenFader(world);
  CreateAnalyticsGateway(world);
  CreateAdObjects(world);
  CreateAdmobManager(world);
  world.CreateObject("StartScene");
  loadProgress(world);
}
