// Where a vehicle's exit points go and the legs of its exit route.
#include "puzzle_world/exit_plan.h"

#include <gtest/gtest.h>

namespace {

using platform::Vec3;

// A lot with walls at z = +-12, x = -9 and +9, and a route ring 3 m outside.
ExitGeometry Lot(Vec3 vehicle) {
  ExitGeometry g;
  g.vehicle = vehicle;
  g.walls = {Vec3{0, 0, 12}, Vec3{0, 0, -12}, Vec3{-9, 0, 0}, Vec3{9, 0, 0}};
  g.route = {Vec3{12, 1, 15}, Vec3{12, 1, -15}, Vec3{-12, 1, -15}, Vec3{-12, 1, 29}};
  return g;
}

void expectNear(Vec3 a, Vec3 b) {
  EXPECT_NEAR(a.x, b.x, 1e-5f);
  EXPECT_NEAR(a.y, b.y, 1e-5f);
  EXPECT_NEAR(a.z, b.z, 1e-5f);
}

struct AxisCase {
  VehicleAxis axis;
  Vec3 point0, point1;
  float yaw0, yaw1;
  int first0, first1;
};

TEST(ExitPlan, PlacesExitPointsAndRoutesByAxis) {
  const Vec3 v{2, 1, -4};
  const AxisCase cases[] = {
      {VehicleAxis::PositiveZ, {2, 0, 15}, {3.75f, 0, -15}, 90, -90, 0, 2},
      {VehicleAxis::NegativeZ, {2, 0, -15}, {0.25f, 0, 15}, -90, 90, 2, 0},
      {VehicleAxis::PositiveX, {12, 0, -4}, {-12, 0, -5.75f}, 180, 0, 1, 3},
      {VehicleAxis::NegativeX, {-12, 0, -4}, {12, 0, -2.25f}, 0, 180, 3, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.axis));
    auto plan = PlanExit(c.axis, Lot(v));
    ASSERT_TRUE(plan);
    expectNear(plan->pointPositions[0], c.point0);
    expectNear(plan->pointPositions[1], c.point1);
    EXPECT_EQ(plan->pointYaws[0], c.yaw0);
    EXPECT_EQ(plan->pointYaws[1], c.yaw1);
    EXPECT_EQ(plan->indexArr[0], c.first0);
    EXPECT_EQ(plan->indexArr[1], c.first1);
    // One leg to the first route point, then one per following point.
    EXPECT_EQ(plan->time1.size(), 4u - c.first0);
    EXPECT_EQ(plan->time2.size(), 4u - c.first1);
  }
}

TEST(ExitPlan, LegsLastTheirDistanceAt22AndAHalfMetresASecond) {
  EXPECT_FLOAT_EQ(LegSeconds({0, 0, 0}, {9, 0, 0}, 18, 0.8f), 0.4f);
  auto plan = PlanExit(VehicleAxis::PositiveX, Lot({2, 1, -4}));
  ASSERT_TRUE(plan);
  // From exit point 1 (-12, 0, -5.75) straight to route point 3 (-12, 1, 29).
  ASSERT_EQ(plan->time2.size(), 1u);
  EXPECT_NEAR(plan->time2[0], glm::distance(Vec3{-12, 0, -5.75f}, Vec3{-12, 1, 29}) / 22.5f, 1e-5f);
  // From exit point 0 (12, 0, -4): to P1, P2, P3.
  ASSERT_EQ(plan->time1.size(), 3u);
  EXPECT_NEAR(plan->time1[0], glm::distance(Vec3{12, 0, -4}, Vec3{12, 1, -15}) / 22.5f, 1e-5f);
  EXPECT_NEAR(plan->time1[1], 24 / 22.5f, 1e-5f);
  EXPECT_NEAR(plan->time1[2], 44 / 22.5f, 1e-5f);
}

TEST(ExitPlan, NoAxisNoPlan) {
  EXPECT_FALSE(PlanExit(VehicleAxis::None, Lot({0, 1, 0})));
}

}  // namespace
