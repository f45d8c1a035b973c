/*
 * Builds a lot scene in a world of its own and drives it frame by frame for the tests. The
 * constructor registers the levels, the scenes and, if asked, simulated ads; open() then loads the
 * progress and the scene, and the accessors for the controller, stands and spots rely on that
 * scene being there. Taps by stand, spot or tag are turned into screen points and end in
 * tapScreen(), which sends them through the same interface routing before the lot sees them.
 * Waiting is done by stepping frames until a condition holds or the time is used up.
 */
#include "lot_fixture.h"

#include <gtest/gtest.h>

#include "ads/ad_objects.h"
#include "ads/analytics/firebase_analytics.h"
#include "ads/my_ads_manager.h"
#include "ads/remote_config_values.h"
#include "frontend/scene_names.h"
#include "lot/car_handler.h"
#include "lot/destination_handler.h"
#include "lot/game_controller.h"
#include "lot/input_touch_manager.h"
#include "lot/lot_asset_list.h"
#include "lot/lot_names.h"
#include "lot/start_point.h"
#include "lot/start_stand_handler.h"
#include "platform/ads_sim/ad_simulation.h"
#include "platform/analytics/analytics_service.h"
#include "platform/render.h"
#include "platform/render/ui_layout.h"
#include "progress/gsf_save_load.h"
#include "progress/load_progress.h"
#include "scenes/lot/lot_scene.h"

namespace lot_testing {

using platform::Vec2;
using platform::Vec3;

namespace {

LotBox box(Vec3 center, Vec3 size, const char* look) {
  return {center, size, 0, look};
}

LotPoolAsset pool(int count) {
  return {count, 50};
}

// Short latencies so an ad flow takes a few frames; seconds.
constexpr float kLatency = 0.1f;
constexpr float kOnScreen = 1.0f;
constexpr double kAdsStartUp = 2.5;

}  // namespace

// Needs at least one stand and two spots, because the free ones are set by index after the loops.
LotLevelAsset TestLot(int stands, int spots) {
  LotLevelAsset a;
  a.name = "test";
  a.nbrOfActiveStands = 1;
  a.nbrOfActiveParkObjs = 2;
  a.startPlacingNumCars = 0;
  a.startPlacingOtherCars = 0;
  a.MoveCamToNextPos = spots;
  a.nextLevelPrice = 10;
  a.nextLevelOffer = {0, 10.5f};
  a.camera = {{0, 30, -16}, {0, 0, -1}, 55};
  a.camAni = {{0, 34, -16}, {0, 0, 0}, 55};
  a.TimeToStartCounterForAllCars = 2;
  a.SpeedToDecreaseFillerAtStand = 0.1f;
  a.SpeedToinreaseFillerAtPark = 1;
  a.ground = {box({0, -0.05f, 0}, {24, 0.1f, 22}, "lot_asphalt")};
  for (int i = 0; i < stands; ++i) {
    // Gives x = -4.5, 0 and 4.5 for stands 0, 1 and 2.
    const float x = -4.5f + 4.5f * static_cast<float>(i % 3);
    a.stands.push_back({10, {x, -6.5f}, 0, {x, -16}});
  }
  for (int i = 0; i < spots; ++i) {
    LotSpotAsset s;
    s.ParkPointPrice = 10;
    // Six bays to a row, the next row 6 lower: spot 7 has column 1 and row 1, so it lies at x =
    // -6.75 + 2.7 = -4.05 and 6 - 6 = 0, with its backward exit at -4.2.
    s.position = {-6.75f + 2.7f * static_cast<float>(i % 6), 6 - 6.0f * static_cast<float>(i / 6)};
    s.exitBackward = {s.position.x, s.position.y - 4.2f};
    s.afterPark = {11, -1};
    a.spots.push_back(s);
  }
  // The one stand and two bays that start active cost nothing; the others keep the price of 10.
  a.stands[0].StandPrice = 0;
  a.spots[0].ParkPointPrice = a.spots[1].ParkPointPrice = 0;
  a.SimpleCars = pool(6);
  return a;
}

// The level list and both scenes are registered here, before open() loads the lot. `networks`
// stays null with Ads::None, so a test may use it only after asking for Fill or NoFill.
LotScene::LotScene(std::vector<LotLevelAsset> levels, Ads ads)
    : world(platform::WorldOptions{dir.path()}) {
  log.failOnUnexpectedErrors();
  auto list = std::make_shared<LotAssetList>();
  list->levels = std::move(levels);
  world.setShared(list);
  RegisterLotScene(world);
  // The way out of the lot leads to the menu; here an empty scene stands in for it.
  world.scenes().registerScene(scene_names::kMainMenu, [](platform::World&) {});
  CreateAnalyticsGateway(world);
  if (ads != Ads::None) {
    platform::AdNetworksConfig config = platform::DefaultAdNetworksConfig();
    config.seed = 7;
    config.initLatency = kLatency;
    config.defaults.loadLatency = kLatency;
    config.defaults.onScreenTime = kOnScreen;
    if (ads == Ads::NoFill) config.defaults.fillRate = 0;
    networks = &platform::ConfigureAdNetworks(world, std::move(config));
    // The switches at their preference defaults: every chance at an ad is
    // one (the game's pacing has tests of its own).
    networks->remoteConfig.setServerValues(BuiltInRemoteConfigValues());
    CreateAdObjects(world);
  }
  // With ads, 2.5 s pass before the test goes on, well over the 0.1 s latencies set for start-up
  // and loading.
  run.stepSeconds(ads == Ads::None ? 0.2 : kAdsStartUp);
}

LotScene::~LotScene() = default;

void LotScene::useShippedLevels() {
  world.setShared(std::shared_ptr<LotAssetList>());
}

// `before` runs after the record is loaded and before the scene is built, so the scene starts from
// the changed values. The record is written to disk here only when `before` is given; otherwise
// the unlocked mode is set in memory alone.
void LotScene::open(const std::function<void(SaveData&)>& before) {
  LoadProgressRecord(world, true);
  // A player in the lot has opened the mode (as the menu or --lot does).
  save().isLotManagementUnlocked = true;
  if (before) {
    before(save());
    GSF_SaveLoad::SaveProgress(world);
  }
  world.scenes().LoadScene(scene_names::kLot);
  run.step(2);
}

SaveData& LotScene::save() const {
  return *SaveData::Instance(world);
}

// A second world on the same directory loads the record from disk, so changes not yet saved in the
// live world don't show. The record is returned by value because `reader` ends with this function.
SaveData LotScene::fromFile() const {
  platform::World reader(platform::WorldOptions{dir.path()});
  LoadProgressRecord(reader, true);
  return *SaveData::Instance(reader);
}

GameController& LotScene::gc() const {
  return *GameController::instance(world);
}

StartStandHandler& LotScene::stands() const {
  return *gc().startPointRef;
}

InputTouchManager& LotScene::input() const {
  return *world.FindObjectOfType<InputTouchManager>();
}

LevelInfo& LotScene::level() const {
  return gc().allLevels[static_cast<size_t>(gc().currentLevel)];
}

StartPoint& LotScene::stand(size_t i) const {
  return *level().standObjs.at(i);
}

DestinationHandler& LotScene::spot(size_t i) const {
  return *level().parkObjs.at(i);
}

// Without a main camera the assertion records a failure and leaves this function, but the calling
// test carries on.
void LotScene::tap(Vec3 at) {
  platform::Camera* cam = platform::Camera::main(world);
  ASSERT_NE(cam, nullptr);
  const Vec3 s = cam->WorldToScreenPoint(at);
  tapScreen({s.x, s.y});
}

void LotScene::tapScreen(Vec2 at) {
  using Kind = platform::PointerEvent::Kind;
  const auto canvas = platform::CanvasScale::forScreen(world.screen().width, world.screen().height);
  // Press and release get a frame each, so the game meets them one after the other. An event the
  // interface doesn't take is queued as input for the lot.
  for (Kind kind : {Kind::Press, Kind::Release}) {
    const platform::PointerEvent e{kind, at, 0};
    if (!router_.route(world, e, canvas)) world.input().queue(e);
    run.step();
  }
}

// The layout is built afresh on each call, so the point is right for the current frame. If no face
// is found, the test is marked failed and the caller still gets a point, (-1, -1).
Vec2 LotScene::faceOf(const platform::GameObject& priceObj) {
  const auto canvas = platform::CanvasScale::forScreen(world.screen().width, world.screen().height);
  const platform::UiLayout layout = platform::UiLayout::Build(world, canvas);
  for (size_t i = 0; i < layout.nodes().size(); ++i) {
    const platform::GameObject* o = layout.nodes()[i].object;
    if (o->CompareTag(lot_names::kPurchaseButton) && o->parent() == &priceObj)
      return canvas.toScreen(layout.nodes()[i].rect.center());
  }
  ADD_FAILURE() << "no tag face shows on " << priceObj.name;
  return {-1, -1};
}

void LotScene::tapStand(size_t i) {
  tap(stand(i).transform().position() + Vec3{0, 1, 0});
}

void LotScene::tapSpot(size_t i) {
  tap(spot(i).transform().position() + Vec3{0, 0.5f, 0});
}

void LotScene::tapStandTag(size_t i) {
  tapScreen(faceOf(*stand(i).priceObj));
}

void LotScene::tapSpotTag(size_t i) {
  tapScreen(faceOf(*spot(i).priceObj));
}

void LotScene::tapNextLevel() {
  tapScreen(faceOf(*level().nextlevelPurchaseObj));
}

CarHandler* LotScene::waitForCar(size_t i, double seconds) {
  StartPoint& s = stand(i);
  auto ready = [&] {
    return s.CurrentCar && s.CurrentCar->CarSituationState == CarSituationStates::CanMove;
  };
  return runFor(seconds, ready) ? s.CurrentCar.get() : nullptr;
}

void LotScene::send(size_t i, size_t j) {
  tapStand(i);
  tapSpot(j);
}

// The limit is cut to whole frames plus one, so even a very short time allows a frame: with frames
// of 0.25 s, 1.5 s gives 6 + 1 = 7.
bool LotScene::runFor(double seconds, const std::function<bool()>& until) {
  return run.runUntil(until, static_cast<int>(seconds / run.frameSeconds()) + 1);
}

// Counts from the moment of the call, so a load that finished earlier doesn't satisfy it.
bool LotScene::reloaded(double seconds) {
  const int before = world.scenes().loadCount();
  return runFor(seconds, [&] { return world.scenes().loadCount() > before; });
}

std::vector<std::string> LotScene::events() const {
  std::vector<std::string> names;
  for (const auto& e :
       platform::AnalyticsService::of(const_cast<platform::World&>(world)).loggedEvents())
    names.push_back(e.name);
  return names;
}

// Matches an event whose parameter has the same name as the event itself.
bool LotScene::sent(const std::string& event, const std::string& value) const {
  for (const auto& e :
       platform::AnalyticsService::of(const_cast<platform::World&>(world)).loggedEvents())
    if (e.name == event && e.parameter == event && e.value == value) return true;
  return false;
}

}  // namespace lot_testing
