#include "rules_fixture.h"

#include <gtest/gtest.h>

#include "ads/ad_objects.h"
#include "ads/analytics/firebase_analytics.h"
#include "ads/my_ads_manager.h"
#include "frontend/scene_names.h"
#include "platform/ads_sim/ad_simulation.h"
#include "platform/analytics/analytics_service.h"
#include "platform/ui.h"
#include "puzzle_world/movement_script.h"
#include "scenes/frontend/frontend_scenes.h"
#include "scenes/puzzle/puzzle_start.h"
#include "stand_in_scenes.h"

namespace puzzle_testing {

namespace {

// The facade's start-up: networks, first loads; seconds.
constexpr double kAdsStartUp = 2.5;
// Short latencies so a flow takes a few hundred frames, seconds.
constexpr float kLatency = 0.1f;
// Seconds a simulated ad stays up. watchVideo derives its wait from the same constant.
constexpr float kOnScreen = 1.0f;

}  // namespace

RulesScene::RulesScene(Ads ads) {
  RegisterFrontendScenes(world);
  RegisterStandInScenes(world);
  CreateAnalyticsGateway(world);
  if (ads != Ads::None) {
    platform::AdNetworksConfig config = platform::DefaultAdNetworksConfig();
    config.seed = 7;
    config.initLatency = kLatency;
    config.defaults.loadLatency = kLatency;
    config.defaults.onScreenTime = kOnScreen;
    networks = &platform::ConfigureAdNetworks(world, std::move(config));
    CreateAdObjects(world);
    // The unit id comes from the facade, so this must follow CreateAdObjects; it precedes the
    // start-up steps so that the first load already finds no video.
    if (ads == Ads::NoVideos) {
      platform::AdUnitBehaviour none;
      none.fillRate = 0;
      none.loadLatency = kLatency;
      networks->simulation->setBehaviour(facade()->altRewardedId, none);
    }
  }
  run.stepSeconds(kAdsStartUp);
}

MyAdsManager* RulesScene::facade() const {
  return MyAdsManager::instance(world);
}

// A failed build is recorded by EXPECT and does not end the test; the two frames still run.
void RulesScene::start(int level, const LevelData& asset, const std::function<void()>& before) {
  loadLevel(level, asset);
  if (before) before();
  EXPECT_TRUE(runUntilBuilt());
  run.step(2);
}

void RulesScene::startChallenge(int challenge, const LevelData& asset,
                                const std::function<void()>& before) {
  loadChallenge(challenge, asset);
  if (before) before();
  EXPECT_TRUE(runUntilBuilt());
  run.step(2);
}

// Drops both the fixture's own list and the one shared with the world, so that no in-memory asset
// takes the place of a shipped one. The caller still has to run the build.
void RulesScene::loadShippedChallenge(int challenge) {
  assets.reset();
  world.setShared(std::shared_ptr<LevelAssetList>());
  PreparePuzzleChallenge(world, challenge);
  world.scenes().buildNow(world, scene_names::kPuzzle);
}

bool RulesScene::driveOut(size_t index, platform::Vec2 delta) {
  MovementScript* v = vehicle(index);
  if (!v) return false;
  swipe(*v, delta);
  return runUntilGone(*v);
}

// Only a rewarded overlay counts; another kind of ad on screen gives false.
bool RulesScene::videoOnScreen() const {
  return networks && networks->simulation->currentOverlay() &&
         networks->simulation->currentOverlay()->kind == platform::AdKind::Rewarded;
}

bool RulesScene::watchVideo(bool skip) {
  if (!videoOnScreen()) return false;
  if (skip) networks->simulation->currentOverlay()->Skip();
  // 1.0 + 0.1 + 0.2 = 1.3 s, the same wait for a skipped video as for a watched one.
  run.stepSeconds(kOnScreen + kLatency + 0.2);
  return true;
}

std::vector<std::string> RulesScene::events() const {
  std::vector<std::string> names;
  for (const auto& e :
       platform::AnalyticsService::of(const_cast<platform::World&>(world)).loggedEvents())
    names.push_back(e.name);
  return names;
}

// Matches only events whose parameter carries the event's own name.
bool RulesScene::sent(const std::string& event, const std::string& value) const {
  for (const auto& e :
       platform::AnalyticsService::of(const_cast<platform::World&>(world)).loggedEvents())
    if (e.name == event && e.parameter == event && e.value == value) return true;
  return false;
}

bool RulesScene::reloaded() {
  const int before = world.scenes().loadCount();
  run.step(2);
  return world.scenes().loadCount() > before;
}

void RulesScene::click(const platform::Ref<platform::GameObject>& button) {
  click(button.get());
}

// The ASSERTs return from this helper only, so the calling test goes on after a failed press.
void RulesScene::click(platform::GameObject* button) {
  ASSERT_NE(button, nullptr);
  auto* b = button->GetComponent<platform::Button>();
  ASSERT_NE(b, nullptr);
  ASSERT_TRUE(button->activeInHierarchy()) << button->name << " is not showing";
  b->Click();
}

// A missing parent or child gives null, which click reports as a failure.
platform::GameObject* RulesScene::buttonIn(const platform::Ref<platform::GameObject>& parent,
                                           const std::string& name) {
  return parent ? parent->findChild(name) : nullptr;
}

}  // namespace puzzle_testing
