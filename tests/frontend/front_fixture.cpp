/*
 * Builds a world on a data directory, gives it ad networks, scenes and, if asked, the process
 * objects, and only then enters the first scene. The fixture puts both steps behind one call and
 * adds a null-tolerant lookup and checked clicks for the tests.
 */
#include "front_fixture.h"

#include "ads/ad_consent.h"
#include "frontend/scene_names.h"
#include "scenes/process_objects.h"
#include "scenes/register_scenes.h"

namespace front_testing {

platform::AdNetworksConfig QuickAds() {
  platform::AdNetworksConfig config = platform::DefaultAdNetworksConfig();
  config.seed = 3;
  config.initLatency = kLatency;
  config.defaults.loadLatency = kLatency;
  config.defaults.onScreenTime = kOnScreen;
  return config;
}

Launch::Launch(const std::string& dataDir, platform::AdNetworksConfig ads, bool processObjects)
    : world(platform::WorldOptions{dataDir}), processObjects(processObjects) {
  platform::ConfigureAdNetworks(world, std::move(ads));
  RegisterScenes(world);
  if (processObjects) CreateProcessObjects(world);
}

void Launch::start(const char* scene) {
  // A launch that starts past the consent screen runs as after the
  // player's Yes: the ad layer is there.
  if (processObjects && std::string(scene) != scene_names::kConsent)
    AnswerAdConsent(world, AdConsent::Personalised);
  world.scenes().buildNow(world, scene);
}

std::unique_ptr<Launch> FrontFixture::launch(const char* scene, bool processObjects,
                                             platform::AdNetworksConfig ads) {
  // Launches of one test share dir, so what an earlier one stored on disk reaches this one, while
  // its world starts new.
  auto l = std::make_unique<Launch>(dir.path(), std::move(ads), processObjects);
  l->start(scene);
  return l;
}

platform::GameObject* FrontFixture::child(platform::GameObject* root, const std::string& path) {
  return root ? root->findChild(path) : nullptr;
}

// A failed ASSERT returns from click alone: the failure is recorded and the calling test runs on.
void FrontFixture::click(platform::GameObject* button) {
  ASSERT_NE(button, nullptr);
  auto* b = button->GetComponent<platform::Button>();
  ASSERT_NE(b, nullptr) << button->name;
  b->Click();
}

}  // namespace front_testing
