/*
 * Converts lots between grid cells and world poses in metres, and checks whether a set of body
 * measures suits the grid. The tests start from one set of measures, usually centred on the origin
 * for a given lot size, and compare poses with values worked out by hand. Going to the world puts
 * barriers and closed exits into one list, and coming back has to tell them apart again. Refusal
 * cases copy a good layout or geometry and spoil one thing in it, so that the message can be tied
 * to that change.
 */
#include "level_model/lot_geometry.h"

#include <gtest/gtest.h>

#include <limits>

#include "level_builders.h"

using namespace level_model;
using level_builders::Car;

namespace {

// Measures like the game's: 2.5 m cells, vehicle roots 1 m up, a car and a
// bus that leave 0.3 m and 0.25 m at each end, 2.2 m barrier squares.
LotGeometry measures() {
  LotGeometry g;
  g.cellSize = 2.5f;
  g.vehicleHeight = 1.0f;
  // Each body gives its length in cells, then its length and width in metres. Two cells span 5 m,
  // so the car leaves (5 - 4.4) / 2 = 0.3 m at each end; three span 7.5 m, so the bus leaves 0.25
  // m.
  g.bodies = {{2, 4.4f, 1.9f}, {3, 7.0f, 2.2f}};
  g.barrierFootprint = 2.2f;
  g.pedestrianWidth = 0.6f;
  g.backOffDistance = 0.35f;
  g.contactOvershoot = 0.22f;
  g.exitZoneGap = 0.5f;
  return g;
}

// Centring sets the origin, the lot's -X, -Z corner, which the cell positions are counted from.
LotGeometry lotOf(int width, int height) {
  return measures().centredOn(width, height);
}

// Allows for float rounding in each component. Angles are compared as plain numbers, so 270 and
// -90 count as different here although they are the same turn.
void expectNear(Vec3f a, Vec3f b) {
  EXPECT_NEAR(a.x, b.x, 1e-4f);
  EXPECT_NEAR(a.y, b.y, 1e-4f);
  EXPECT_NEAR(a.z, b.z, 1e-4f);
}

TEST(LotGeometry, FacingFromTheBuildersTurns) {
  struct Case {
    Vec3f euler;
    std::optional<Direction> facing;
  };
  // Equal turns written differently must give one facing, as -270 and 90 do. A yaw only 0.001
  // degrees off a quarter turn is refused, not rounded, and so is any tilt as large as 10 degrees
  // about X.
  const Case cases[] = {
      {{0, 0, 0}, Direction::PositiveZ},    {{0, 180, 0}, Direction::NegativeZ},
      {{0, -180, 0}, Direction::NegativeZ}, {{0, 90, 0}, Direction::PositiveX},
      {{0, -270, 0}, Direction::PositiveX}, {{0, 270, 0}, Direction::NegativeX},
      {{0, -90, 0}, Direction::NegativeX},  {{0, 45, 0}, std::nullopt},
      {{0, 90.001f, 0}, std::nullopt},      {{10, 0, 0}, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.euler.y);
    EXPECT_EQ(FacingOfEuler(c.euler), c.facing);
  }
  for (Direction d : kAllDirections) EXPECT_EQ(FacingOfEuler({0, YawOf(d), 0}), d);
}

TEST(LotGeometry, PiecesStandOnTheirCellsOfALotCentredOnTheOrigin) {
  LotGeometry g = lotOf(6, 8);
  // 2.5 m cells: the lot spans x -7.5..7.5 and z -10..10.
  expectNear(g.origin, {-7.5f, 0, -10});
  // Half a cell in from the corner: -7.5 + 1.25 = -6.25 and -10 + 1.25 = -8.75.
  expectNear(g.cellCentre({0, 0}, 0), {-6.25f, 0, -8.75f});
  // A vehicle's position is the middle of its cells, not its lowest cell: columns 1 and 2 have
  // centres at x -3.75 and -1.25, which gives -2.5.
  VehiclePose v = g.vehiclePose(Car(1, 2, 2, "+X"), false);
  expectNear(v.position, {-2.5f, 1.0f, -3.75f});
  expectNear(v.eulerAngles, {0, 90, 0});
  // Facing -Z does not change which cells are covered: rows 0 to 2, with the middle one centred at
  // z -6.25.
  VehiclePose bus = g.vehiclePose(Car(5, 0, 3, "-Z"), true);
  expectNear(bus.position, {6.25f, 1.0f, -6.25f});
  expectNear(bus.eulerAngles, {0, 180, 0});
  EXPECT_TRUE(bus.carOut);
  BarrierPose b = g.barrierPose({3, 3});
  expectNear(b.position, {1.25f, 0, -1.25f});
}

TEST(LotGeometry, AClosedExitBarrierTouchesTheLotEdgeFromOutside) {
  LotGeometry g = lotOf(6, 8);
  // The barrier's centre lies half its 2.2 m footprint beyond the edge, which is where the 1.1
  // comes from. The lane is a row on the X sides and a column on the Z sides.
  BarrierPose plusX = g.closedExitPose({Direction::PositiveX, 0}, 6, 8);
  expectNear(plusX.position, {7.5f + 1.1f, 0, -8.75f});
  BarrierPose minusZ = g.closedExitPose({Direction::NegativeZ, 5}, 6, 8);
  expectNear(minusZ.position, {6.25f, 0, -10 - 1.1f});
}

TEST(LotGeometry, WorldRoundTripGivesTheGridLevelBack) {
  GridLevel level = level_builders::LoopLevel();
  level.pedestrians = {Pedestrian{{{0, 5}, {3, 5}}}};
  level.carOutVehicle = 1;
  // With the loop's own exit on -Z, this covers a lane that is a row as well as one that is a
  // column.
  level.closedExits.push_back({Direction::PositiveX, 4});
  LotGeometry g = lotOf(level.width, level.height);
  WorldLayout layout = g.toWorld(level);
  ASSERT_EQ(layout.barriers.size(), level.barriers.size() + level.closedExits.size());
  ASSERT_EQ(layout.pedestrians.size(), 1u);
  EXPECT_EQ(layout.pedestrians[0].routePositions.size(), 2u);
  // The pedestrian looks along its route: from (0, 5) towards (3, 5), +X.
  expectNear(layout.pedestrians[0].eulerAngles, {0, 90, 0});
  // At the far end of the route it faces back towards the first point, -X.
  expectNear(layout.pedestrians[0].routeEulerAngles[1], {0, 270, 0});
  std::string error;
  auto back = g.fromWorld(layout, level.width, level.height, error);
  ASSERT_TRUE(back.has_value()) << error;
  // The lists are compared in order, so the round trip must also keep the order of the pieces.
  EXPECT_EQ(back->vehicles, level.vehicles);
  EXPECT_EQ(back->barriers, level.barriers);
  EXPECT_EQ(back->closedExits, level.closedExits);
  EXPECT_EQ(back->pedestrians, level.pedestrians);
  EXPECT_EQ(back->carOutVehicle, 1);
}

TEST(LotGeometry, PosesOffTheGridAreRefused) {
  LotGeometry g = lotOf(6, 8);
  GridLevel level = level_builders::Lot(6, 8);
  level.vehicles = {Car(1, 1, 2, "+Z")};
  level.pedestrians = {Pedestrian{{{4, 4}, {4, 6}}}};
  WorldLayout good = g.toWorld(level);
  std::string error;

  WorldLayout turned = good;
  turned.vehicles[0].eulerAngles = {0, 45, 0};
  EXPECT_FALSE(g.fromWorld(turned, 6, 8, error).has_value());
  EXPECT_NE(error.find("vehicle 0"), std::string::npos) << error;

  WorldLayout shifted = good;
  // Half a metre is a fifth of a cell, and it is refused instead of being snapped to the nearest
  // centre.
  shifted.vehicles[0].position.x += 0.5f;
  EXPECT_FALSE(g.fromWorld(shifted, 6, 8, error).has_value());
  EXPECT_NE(error.find("not on a cell's centre"), std::string::npos) << error;

  // A pedestrian away from its first route point would cross other cells on its way there.
  WorldLayout astray = good;
  // Still exactly on a cell's centre, so only the comparison with the route, which starts at (4,
  // 4), can refuse it.
  astray.pedestrians[0].position = g.cellCentre({0, 0}, 0);
  EXPECT_FALSE(g.fromWorld(astray, 6, 8, error).has_value());
  EXPECT_NE(error.find("first route point"), std::string::npos) << error;

  WorldLayout far = good;
  // Too far out to be read as a closed exit, whose barrier touches the lot's edge.
  far.barriers.push_back(g.barrierPose({9, 9}));
  EXPECT_FALSE(g.fromWorld(far, 6, 8, error).has_value());
  EXPECT_NE(error.find("outside the lot"), std::string::npos) << error;

  // Coordinates beyond any count of cells, as a damaged file may hold them,
  // and a geometry that has no cells.
  for (float x : {1e30f, -1e12f, std::numeric_limits<float>::infinity()}) {
    // Converting a float to an integer type that cannot hold it is undefined in C++, so such
    // values have to be caught before they become a cell number.
    WorldLayout distant = good;
    distant.vehicles[0].position.x = x;
    EXPECT_FALSE(g.fromWorld(distant, 6, 8, error).has_value()) << x;
    EXPECT_NE(error.find("not on a cell's centre"), std::string::npos) << error;
  }
  EXPECT_FALSE(LotGeometry{}.fromWorld(good, 6, 8, error).has_value());
}

TEST(LotGeometry, CheckTellsWhenStoppedBodiesLeaveTheirCells) {
  LotGeometry fitting = lotOf(6, 8);
  // A car that leaves 0.2 m at each end of its two cells, pressed at most 0.1 m.
  fitting.bodies = {{2, 4.6f, 2.0f}, {3, 7.1f, 2.1f}};
  fitting.contactOvershoot = 0.1f;
  // An empty string means that the measures fit; otherwise it says what does not.
  EXPECT_EQ(fitting.check(), "");

  LotGeometry pressed = fitting;
  // 0.4 m is more than the 0.2 m left at each end of the car.
  pressed.contactOvershoot = 0.4f;
  EXPECT_NE(pressed.check().find("pressed"), std::string::npos);

  LotGeometry shortCar = fitting;
  // Leaves (5 - 3.8) / 2 = 0.6 m at each end, more than the 0.35 m of backOffDistance, where the
  // fitting car leaves only 0.2 m.
  shortCar.bodies = {{2, 3.8f, 2.0f}};
  EXPECT_NE(shortCar.check().find("into the next cell"), std::string::npos) << shortCar.check();

  LotGeometry wide = fitting;
  wide.bodies = {{2, 4.6f, 2.6f}};
  EXPECT_NE(wide.check().find("wider than a cell"), std::string::npos);

  LotGeometry longCar = fitting;
  // Two cells are 5 m long, 0.2 m less than this body.
  longCar.bodies = {{2, 5.2f, 2.0f}};
  EXPECT_NE(longCar.check().find("does not fit"), std::string::npos);

  // The exit zone beginning where a vehicle stopped by a closed exit reaches.
  LotGeometry nearZone = fitting;
  // Less than the 0.1 m of contactOvershoot, while the fitting lot has a gap of 0.5 m.
  nearZone.exitZoneGap = 0.05f;
  EXPECT_NE(nearZone.check().find("exit zone"), std::string::npos);
}

}  // namespace
