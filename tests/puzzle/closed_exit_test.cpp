// A lane that ends at a closed exit: the barrier just outside the lot stops
// a vehicle like any other barrier, short of the exit zone, so it stays on
// the lot and answers the next swipe.
#include <gtest/gtest.h>

#include "level_asset/level_asset.h"
#include "puzzle_world/lot_grid.h"
#include "puzzle_world/movement_script.h"
#include "puzzle_world/piece_measures.h"
#include "puzzle_world/puzzle_tags.h"
#include "rules_fixture.h"

namespace {

using level_model::Direction;
using puzzle_testing::RulesScene;

// A 6 x 8 lot with one vehicle in row 3 facing +x; `closed` names the
// lot edges whose opening in that row is closed.
LevelData closedLane(std::vector<Direction> closed) {
  level_model::GridLevel level;
  level.width = 6;
  level.height = 8;
  level.index = 1;
  level.vehicles = {{{2, 3}, 2, Direction::PositiveX}};
  for (Direction side : closed) level.closedExits.push_back({side, 3});
  std::string error;
  return *level_asset::AssetOf(level, error);
}

constexpr lot_grid::LotSize kLot{6, 8};
// Game seconds for a vehicle to drive into whatever stops it.
constexpr double kDriveSeconds = 2;

TEST(ClosedExit, StopsTheVehicleOnTheLotWhereItAnswersTheNextSwipe) {
  for (const bool forwards : {true, false}) {
    SCOPED_TRACE(forwards ? "driving forwards" : "driving backwards");
    RulesScene s;
    s.start(2, closedLane({forwards ? Direction::PositiveX : Direction::NegativeX}));
    MovementScript& car = *s.vehicle(0);
    s.swipe(car, {forwards ? 60.0f : -60.0f, 0});
    s.run.stepSeconds(kDriveSeconds);
    EXPECT_FALSE(car.isWaiting);
    EXPECT_FALSE(car.startMoving);
    EXPECT_FALSE(car.boundaryFlag);
    EXPECT_TRUE(car.gameObject().CompareTag(puzzle_tags::kDraggable));
    // On the lane's last two cells: centred on the line between them.
    const float edgeCells = forwards ? 4.0f : 0.0f;
    EXPECT_NEAR(car.transform().position().x, lot_grid::ColumnX(kLot, edgeCells + 0.5f),
                piece_measures::kBackOffDistance + 0.1f);
    // The way the lane is open it leaves.
    ASSERT_TRUE(s.driveOut(0, {forwards ? -60.0f : 60.0f, 0}));
  }
}

}  // namespace
