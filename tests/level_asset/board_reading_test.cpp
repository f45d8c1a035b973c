#include "level_asset/board_reading.h"

#include <gtest/gtest.h>

#include "level_asset/level_asset.h"

namespace {

using namespace level_model;

GridLevel twoCars() {
  GridLevel level;
  level.width = 6;
  level.height = 8;
  level.vehicles = {{{1, 2}, 2, Direction::PositiveX}, {{4, 3}, 3, Direction::NegativeZ}};
  level.barriers = {{0, 6}};
  return level;
}

// Where the game stands vehicle `i` when it is at `position` along its lane.
Vec3f centreAt(const GridLevel& level, int i, int position) {
  Vehicle v = level.vehicles[i];
  (AxisOf(v.facing) == Axis::X ? v.cell.col : v.cell.row) = position;
  return level_asset::GameGeometry(level.width, level.height)->vehiclePose(v, false).position;
}

TEST(BoardReading, PutsEachVehicleOnTheCellsNearestItsBody) {
  const GridLevel level = twoCars();
  struct Case {
    int vehicle;
    int position;
    // Off the cells' centre along the lane, metres: a stop after a back-off.
    float offset;
  };
  const Case cases[] = {{0, 1, 0}, {0, 4, -0.35f}, {0, 0, 0.35f}, {1, 0, 0.4f}, {1, 5, -0.5f}};
  for (const Case& c : cases) {
    level_asset::VehicleCentres centres{centreAt(level, 0, 1), centreAt(level, 1, 3)};
    Vec3f at = centreAt(level, c.vehicle, c.position);
    (AxisOf(level.vehicles[c.vehicle].facing) == Axis::X ? at.x : at.z) += c.offset;
    centres[c.vehicle] = at;
    std::string error;
    const auto state = level_asset::ReadBoard(level, centres, error);
    ASSERT_TRUE(state) << error;
    EXPECT_EQ(state->positions[c.vehicle], c.position) << c.vehicle << " " << c.offset;
  }
}

TEST(BoardReading, AVehicleThatLeftIsGone) {
  const GridLevel level = twoCars();
  std::string error;
  const auto state = level_asset::ReadBoard(level, {std::nullopt, centreAt(level, 1, 3)}, error);
  ASSERT_TRUE(state) << error;
  EXPECT_EQ(state->positions[0], LotState::kGone);
  EXPECT_EQ(state->positions[1], 3);
}

// A board caught mid-move cannot be read: no hint is better than a wrong one.
TEST(BoardReading, RefusesABoardNoPositionMatches) {
  const GridLevel level = twoCars();
  Vec3f sideways = centreAt(level, 0, 1);
  sideways.z += 1.2f;
  Vec3f halfway = centreAt(level, 0, 1);
  halfway.x += 1.25f;
  const level_asset::VehicleCentres boards[] = {
      {sideways, centreAt(level, 1, 3)},
      // Vehicle 0 at columns 3-4 would stand on vehicle 1's column 4.
      {centreAt(level, 0, 3), centreAt(level, 1, 1)},
      // Past the lot's edge while still counted in it.
      {centreAt(level, 0, 5), centreAt(level, 1, 3)},
      {centreAt(level, 0, 1)},
  };
  for (const auto& centres : boards) {
    std::string error;
    EXPECT_FALSE(level_asset::ReadBoard(level, centres, error));
    EXPECT_FALSE(error.empty());
  }
}

}  // namespace
