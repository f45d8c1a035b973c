#pragma once
// The real puzzle scene on the virtual clock, fed with levels made in the
// test (or the shipped ones), with helpers to find, tap and swipe vehicles.
#include <memory>
#include <string>
#include <vector>

#include "platform/headless_runner.h"
#include "platform/world.h"
#include "puzzle_world/level_asset_list.h"
#include "puzzle_world/level_data.h"
#include "puzzle_world/lot_grid.h"
#include "support/log_capture.h"
#include "support/temp_dir.h"

class GameplayHandler;
class LevelFunctionality;
class LevelGeneration;
class MovementScript;

namespace puzzle_testing {

// A level asset laid out on the lot grid, the way the hand-written levels are.
class TestLevel {
 public:
  explicit TestLevel(int env = 0, int envNum = 0);
  // A vehicle of `kind` whose first cell is (column, row); facing "+z", "-z", "+x" or "-x".
  TestLevel& vehicle(int kind, int column, int row, const std::string& facing);
  // A barrier on a cell, spanning x (blocks a lane along z) unless `alongZ`.
  TestLevel& barrier(int kind, int column, int row, bool alongZ = false);
  // A pedestrian walking the route of cell centres.
  TestLevel& pedestrian(int kind, const std::vector<std::pair<int, int>>& route);
  TestLevel& boss(int moves);
  TestLevel& carOut();
  LevelData data;
  lot_grid::LotSize lot;
};

class PuzzleScene {
 public:
  PuzzleScene();
  ~PuzzleScene();

  testing_support::TempDir dir;
  testing_support::LogCapture log;
  platform::World world;
  platform::HeadlessRunner run{world};
  std::shared_ptr<LevelAssetList> assets;

  // Builds the scene for regular level `level` (ParkingLevel) or challenge
  // `challenge`, with `asset` at its index (and a plain level at index 0
  // when that one is not given). Nothing runs yet.
  void loadLevel(int level, const LevelData& asset);
  void loadChallenge(int challenge, const LevelData& asset);
  // Uses the shipped assets instead.
  void loadShippedLevel(int level);
  // Steps until the builder opened input; false when it never did.
  bool runUntilBuilt(int maxFrames = 240);

  GameplayHandler* controller() const;
  LevelFunctionality* level() const;
  LevelGeneration* builder() const;
  // The vehicles under the container, in spawn order.
  std::vector<MovementScript*> vehicles() const;
  MovementScript* vehicle(size_t index) const;
  // Screen pixels of a world point through the main camera.
  platform::Vec2 screenOf(platform::Vec3 world) const;
  platform::Vec2 screenOf(const MovementScript& vehicle) const;
  // Presses on the vehicle and drags by `delta` pixels in `frames` steps, then releases.
  void swipe(const MovementScript& vehicle, platform::Vec2 delta, int frames = 4);
  // Steps until the vehicle is gone (driven out); false on timeout.
  bool runUntilGone(const MovementScript& vehicle, int maxFrames = 900);

 private:
  void prepare();
};

// A plain one-car level for the slots a test does not care about.
LevelData PlainLevel();

}  // namespace puzzle_testing
