/*
 * Turns cell-based descriptions of a parking lot into level data and runs the real puzzle scene on
 * it. The level builder's calls append to parallel arrays and return the builder, so they chain
 * until the test takes the data out. A load call puts that data in the asset list shared with the
 * world, prepares the level or challenge and builds the scene. Frames pass only when the test
 * steps the runner, so it must wait for input to open before it looks up or swipes vehicles.
 */
#include "puzzle_fixture.h"

#include "frontend/scene_names.h"
#include "platform/render.h"
#include "platform/world.h"
#include "progress/game_manager.h"
#include "progress/save_data.h"
#include "puzzle/gameplay_handler.h"
#include "puzzle/level_functionality.h"
#include "puzzle_world/level_generation.h"
#include "puzzle_world/movement_script.h"
#include "scenes/puzzle/puzzle_scene.h"
#include "scenes/puzzle/puzzle_start.h"

namespace puzzle_testing {

using platform::Vec2;
using platform::Vec3;

namespace {

// Any string other than the three tested ones gives no rotation, which is the "+z" facing.
Vec3 facingEuler(const std::string& facing) {
  if (facing == "-z") return {0, 180, 0};
  if (facing == "+x") return {0, 90, 0};
  if (facing == "-x") return {0, 270, 0};
  return {0, 0, 0};
}

}  // namespace

// The lot is picked first because the later cell conversions depend on its size; env must be a
// valid index into kLots.
TestLevel::TestLevel(int env, int envNum) : lot(lot_grid::kLots[env]) {
  data.dataAlreadyStored = true;
  data.envPatchIndex = env;
  data.envNum = envNum;
}

TestLevel& TestLevel::vehicle(int kind, int column, int row, const std::string& facing) {
  const int cells = lot_grid::kVehicleCells[kind];
  // The sign does not change which cells are covered: "+x" and "-x" both span columns from the
  // given one and keep the row as it is. Only the rotation differs.
  const bool alongX = facing == "+x" || facing == "-x";
  const float c = alongX ? lot_grid::SpanCentre(column, cells) : column;
  const float r = alongX ? row : lot_grid::SpanCentre(row, cells);
  // Kind, position and rotation share an index across the three arrays, so each call must append
  // to all of them.
  data.vehiclePrefabIndexArr.push_back(kind);
  data.vehiclePOSArr.push_back(
      {lot_grid::ColumnX(lot, c), lot_grid::kVehicleRootHeight, lot_grid::RowZ(lot, r)});
  data.vehicleROTArr.push_back(facingEuler(facing));
  return *this;
}

TestLevel& TestLevel::barrier(int kind, int column, int row, bool alongZ) {
  data.hurdlePrefabIndexArr.push_back(kind);
  data.hurdlePOSArr.push_back({lot_grid::ColumnX(lot, column), 0, lot_grid::RowZ(lot, row)});
  data.hurdleROTArr.push_back({0, alongZ ? 90.0f : 0.0f, 0});
  data.hurdleSCLArr.push_back({1, 1, 1});
  return *this;
}

// The route needs at least one cell, because its first waypoint is also the place where the
// pedestrian starts.
TestLevel& TestLevel::pedestrian(int kind, const std::vector<std::pair<int, int>>& route) {
  WaypointInfo info;
  for (auto [c, r] : route) {
    info.waypointPOSArr.push_back({lot_grid::ColumnX(lot, c), 0, lot_grid::RowZ(lot, r)});
    info.waypointROTArr.push_back({0, 0, 0});
  }
  info.waypointsCount = static_cast<int32_t>(route.size());
  data.hasCharactersInIt = true;
  data.characterPrefabIndexArr.push_back(kind);
  data.characterPOSArr.push_back(info.waypointPOSArr.front());
  data.characterROTArr.push_back({0, 0, 0});
  data.characterWPArr.push_back(info);
  return *this;
}

TestLevel& TestLevel::boss(int moves) {
  data.isBossLevel = true;
  data.totalMoves = moves;
  return *this;
}

TestLevel& TestLevel::carOut() {
  data.isCarOutLevel = true;
  return *this;
}

LevelData PlainLevel() {
  return TestLevel().vehicle(lot_grid::kCar, 0, 0, "+z").data;
}

// ---------------------------------------------------------------- scene

PuzzleScene::PuzzleScene() : world(platform::WorldOptions{dir.path()}) {
  log.failOnUnexpectedErrors();
  // The scene runs without the process-wide ad facade (the rules tests add
  // one where they watch videos), so an outcome's interstitial is refused.
  log.expectError("GSF_AdsManager::ShowInterstitial: there is no ad facade");
  // The fixture keeps its own handle to the list, so a load call can still fill it after the world
  // has been given it.
  assets = std::make_shared<LevelAssetList>();
  world.setShared(assets);
  RegisterPuzzleScene(world);
}

PuzzleScene::~PuzzleScene() = default;

void PuzzleScene::prepare() {
  std::string error;
  // Slot 0 is filled only when empty, so an asset the caller stored there for level 1 is kept.
  // That is why the load calls store theirs before calling this.
  if (!assets->get(0, error)) assets->set(0, PlainLevel());
}

void PuzzleScene::loadLevel(int level, const LevelData& asset) {
  // Levels count from 1 and slots from 0: level 2 goes into slot 1.
  assets->set(level - 1, asset);
  prepare();
  PreparePuzzleLevel(world, level);
  world.scenes().buildNow(world, scene_names::kPuzzle);
}

void PuzzleScene::loadChallenge(int challenge, const LevelData& asset) {
  // Challenge 1 lands exactly on kFirstChallengeIndex.
  assets->set(challenge + LevelAssetList::kFirstChallengeIndex - 1, asset);
  prepare();
  PreparePuzzleChallenge(world, challenge);
  world.scenes().buildNow(world, scene_names::kPuzzle);
}

void PuzzleScene::loadShippedLevel(int level) {
  // The fixture holds no list after this, so loadLevel and loadChallenge must not follow on the
  // same object.
  assets.reset();
  world.setShared(std::shared_ptr<LevelAssetList>());
  PreparePuzzleLevel(world, level);
  world.scenes().buildNow(world, scene_names::kPuzzle);
}

bool PuzzleScene::runUntilBuilt(int maxFrames) {
  return run.runUntil(
      [this] {
        GameplayHandler* gh = controller();
        return gh && gh->swipingEnabled;
      },
      maxFrames);
}

GameplayHandler* PuzzleScene::controller() const {
  // Registered 0.1 s after the scene starts; found before that too.
  if (GameplayHandler* gh = GameplayHandler::instance(world)) return gh;
  return world.FindObjectOfType<GameplayHandler>(true);
}
LevelFunctionality* PuzzleScene::level() const {
  return LevelFunctionality::instance(world);
}
LevelGeneration* PuzzleScene::builder() const {
  return world.FindObjectOfType<LevelGeneration>(true);
}

// Vehicles being destroyed are left out, so indices shift: once vehicle 0 has gone, the former
// vehicle 1 answers to index 0.
std::vector<MovementScript*> PuzzleScene::vehicles() const {
  std::vector<MovementScript*> out;
  platform::GameObject* container = world.Find("Vehicles");
  if (!container) return out;
  for (auto* child : container->children())
    if (auto* m = child->GetComponent<MovementScript>(); m && !child->destroying())
      out.push_back(m);
  return out;
}

MovementScript* PuzzleScene::vehicle(size_t index) const {
  auto list = vehicles();
  return index < list.size() ? list[index] : nullptr;
}

Vec2 PuzzleScene::screenOf(Vec3 at) const {
  platform::Camera* cam = platform::Camera::main(const_cast<platform::World&>(world));
  if (!cam) return {-1, -1};
  Vec3 s = cam->WorldToScreenPoint(at);
  return {s.x, s.y};
}

Vec2 PuzzleScene::screenOf(const MovementScript& v) const {
  // The roof's centre: nothing stands in front of it seen from above.
  return screenOf(v.transform().position() + Vec3{0, 0.7f, 0});
}

void PuzzleScene::swipe(const MovementScript& v, Vec2 delta, int frames) {
  // The start is taken once, before the press, so the drag does not follow a vehicle that begins
  // to move.
  const Vec2 from = screenOf(v);
  run.swipe(from, from + delta, frames);
}

bool PuzzleScene::runUntilGone(const MovementScript& v, int maxFrames) {
  // The reference turns false when the component is destroyed; after a true result the caller must
  // not use v again.
  platform::Ref<platform::Component> ref(const_cast<MovementScript*>(&v));
  return run.runUntil([&] { return !ref; }, maxFrames);
}

}  // namespace puzzle_testing
