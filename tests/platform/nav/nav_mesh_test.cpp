// The mesh Recast builds from boxes, checked through Detour's queries.
#include "platform/nav/nav_mesh.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using platform::NavBox;
using platform::NavBuildSettings;
using platform::NavGeometry;
using platform::NavMesh;
using platform::Vec3;

// A 20 x 20 m slab whose top is at y 0.
NavBox ground(float width = 20, float depth = 20, Vec3 at = {0, -0.25f, 0}) {
  return {at, {width, 0.5f, depth}};
}

std::unique_ptr<NavMesh> build(const NavGeometry& g, std::string* error = nullptr) {
  return NavMesh::Build(g, NavBuildSettings{}, error);
}

float pathLength(const std::vector<Vec3>& corners) {
  float length = 0;
  for (size_t i = 1; i < corners.size(); ++i) length += glm::distance(corners[i - 1], corners[i]);
  return length;
}

TEST(NavMesh, GroundIsWalkableToAnAgentRadiusFromItsEdges) {
  auto mesh = build({{ground()}, {}, {}});
  ASSERT_TRUE(mesh);
  EXPECT_GT(mesh->polygonCount(), 0);
  Vec3 p;
  ASSERT_TRUE(mesh->FindNearest({3, 1, -2}, p));
  EXPECT_NEAR(p.x, 3, 0.01f);
  EXPECT_NEAR(p.z, -2, 0.01f);
  EXPECT_NEAR(p.y, 0, 0.2f);
  // The edge itself is pulled in by the agent radius (1 m, one cell of slack).
  ASSERT_TRUE(mesh->FindNearest({10, 0, 0}, p));
  EXPECT_LE(p.x, 9.0f + 0.01f);
  EXPECT_GE(p.x, 8.75f - 0.01f);
  EXPECT_FALSE(mesh->FindNearest({40, 0, 0}, p));
}

TEST(NavMesh, PathsGoRoundObstaclesAtAnAgentRadius) {
  NavGeometry g{{ground()}, {{{0, 1, 0}, {4, 2, 4}}}, {}};
  auto mesh = build(g);
  ASSERT_TRUE(mesh);
  // The nearest walkable point to the obstacle's middle lies a radius outside it.
  Vec3 p;
  ASSERT_TRUE(mesh->FindNearest({0, 0, 0}, p, 3.5f));
  EXPECT_GE(std::max(std::abs(p.x), std::abs(p.z)), 2.9f);
  std::vector<Vec3> corners;
  ASSERT_TRUE(mesh->FindPath({-7, 0, 0.5f}, {7, 0, 0.5f}, corners));
  EXPECT_GT(pathLength(corners), 14.5f);
  for (Vec3 c : corners) {
    if (std::abs(c.x) < 2) {
      EXPECT_GE(std::abs(c.z), 2.9f) << "a corner grazes the obstacle";
    }
  }
}

TEST(NavMesh, AnUnreachableTargetGivesAPartialPathToTheNearestReachablePoint) {
  // Two slabs 4 m apart: an agent cannot cross the gap.
  NavGeometry g{{ground(8, 8, {-6, -0.25f, 0}), ground(8, 8, {6, -0.25f, 0})}, {}, {}};
  auto mesh = build(g);
  ASSERT_TRUE(mesh);
  std::vector<Vec3> corners;
  bool partial = false;
  ASSERT_TRUE(mesh->FindPath({-6, 0, 0}, {6, 0, 0}, corners, &partial));
  EXPECT_TRUE(partial);
  EXPECT_LT(corners.back().x, -2.5f);
  ASSERT_TRUE(mesh->FindPath({-6, 0, 0}, {-3, 0, 1}, corners, &partial));
  EXPECT_FALSE(partial);
}

TEST(NavMesh, TurnedBoxesCutTheirOwnFootprint) {
  // A long wall turned 90 degrees runs along x and blocks the way along z.
  NavGeometry g{{ground()}, {{{0, 1, 0}, {2, 2, 30}, 90}}, {}};
  auto mesh = build(g);
  ASSERT_TRUE(mesh);
  std::vector<Vec3> corners;
  bool partial = false;
  ASSERT_TRUE(mesh->FindPath({0, 0, -6}, {0, 0, 6}, corners, &partial));
  EXPECT_TRUE(partial);
}

TEST(NavMesh, RefusesGeometryItCannotUse) {
  struct Case {
    const char* what;
    NavGeometry geometry;
    const char* error;
  };
  const Case cases[] = {
      {"no surface", {{}, {}, {}}, "no walkable surface"},
      {"area id 0", {{ground()}, {}, {{{0, 0, 0}, {2, 2, 2}, 0, 0}}}, "area id"},
      {"area id 32", {{ground()}, {}, {{{0, 0, 0}, {2, 2, 2}, 0, 32}}}, "area id"},
      {"all covered", {{ground()}, {{{0, 0, 0}, {30, 4, 30}}}, {}}, "nothing walkable"},
  };
  for (const Case& c : cases) {
    std::string error;
    EXPECT_FALSE(build(c.geometry, &error)) << c.what;
    EXPECT_NE(error.find(c.error), std::string::npos) << c.what << ": " << error;
  }
}

}  // namespace
