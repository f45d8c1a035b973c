// Agents of a DetourCrowd stepped on a fixed frame time.
#include "platform/nav/nav_crowd.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using platform::NavAgentParams;
using platform::NavBox;
using platform::NavBuildSettings;
using platform::NavCrowd;
using platform::NavGeometry;
using platform::NavMesh;
using platform::Vec3;

// A constant step makes runs repeatable and lets a frame count be turned into seconds.
constexpr float kFrame = 1.0f / 60;

// Takes the geometry by value and adds the 30 x 30 m ground, with its top at y 0, so callers list
// only the extras.
std::unique_ptr<NavMesh> field(NavGeometry g = {}) {
  g.surfaces.push_back({{0, -0.25f, 0}, {30, 0.5f, 30}});
  return NavMesh::Build(g, NavBuildSettings{}, nullptr);
}

// Steps until `done` holds; the number of frames, or -1 after `frames`.
template <class F>
int stepUntil(NavCrowd& crowd, F done, int frames = 1200) {
  // The predicate is asked before each update, so 0 means it already held at the start. It runs
  // once per frame, and the tests also use it to sample speeds and distances on the way.
  for (int i = 0; i < frames; ++i) {
    if (done()) return i;
    crowd.update(kFrame);
  }
  return -1;
}

TEST(NavCrowd, AnAgentDrivesToItsTargetAtItsSpeedAndSaysSo) {
  auto mesh = field();
  NavCrowd crowd(*mesh, 4);
  NavAgentParams p;
  p.maxSpeed = 4;
  const int a = crowd.add({-10, 0, 0}, p);
  ASSERT_GE(a, 0);
  ASSERT_TRUE(crowd.setTarget(a, {10, 0, 0}));
  // No update has run yet, so an agent without a path must not count as having arrived.
  EXPECT_FALSE(crowd.reachedEnd(a, 0.2f)) << "before its path is known";
  float fastest = 0;
  const int frames = stepUntil(crowd, [&] {
    fastest = std::max(fastest, glm::length(crowd.velocity(a)));
    return crowd.reachedEnd(a, 0.2f);
  });
  ASSERT_GT(frames, 0);
  // 20 m at 4 m/s, plus the start and the slow last metres.
  EXPECT_GT(frames * kFrame, 5.0f);
  EXPECT_LT(frames * kFrame, 7.5f);
  // The upper bound leaves room for rounding only, while the lower one shows that the agent really
  // got up to its full speed.
  EXPECT_LE(fastest, 4.01f);
  EXPECT_GT(fastest, 3.9f);
  EXPECT_NEAR(crowd.position(a).x, 10, 0.2f);
}

TEST(NavCrowd, TheSameStepsGiveTheSameMoves) {
  auto run = [] {
    auto mesh = field({{}, {{{0, 1, 0}, {3, 2, 3}}}, {}});
    NavCrowd crowd(*mesh, 8);
    std::vector<int> ids;
    for (int i = 0; i < 6; ++i) {
      // Starts run from (-10, -8) to (-5, 7) in x and z, targets from (10, 8) to (0, -7). The
      // routes cross around the block, so the agents have to avoid each other and any dependence
      // on order would show.
      ids.push_back(crowd.add({-10.0f + i, 0, -8.0f + 3 * i}, {}));
      crowd.setTarget(ids.back(), {10.0f - 2 * i, 0, 8.0f - 3 * i});
    }
    for (int f = 0; f < 400; ++f) crowd.update(kFrame);
    std::vector<float> out;
    for (int id : ids)
      for (int k = 0; k < 3; ++k) out.push_back(crowd.position(id)[k]);
    return out;
  };
  EXPECT_EQ(run(), run());
}

TEST(NavCrowd, OncomingAgentsPassWithoutOverlapping) {
  auto mesh = field();
  NavCrowd crowd(*mesh, 4);
  NavAgentParams p;
  p.radius = 0.9f;
  const int a = crowd.add({-8, 0, 0}, p);
  // The second agent starts 0.2 m off the first one's line, so the two do not meet exactly
  // head-on.
  const int b = crowd.add({8, 0, 0.2f}, p);
  crowd.setTarget(a, {8, 0, 0});
  crowd.setTarget(b, {-8, 0, 0});
  float closest = 100;
  const int frames = stepUntil(crowd, [&] {
    // With radii of 0.9 m the agents touch at 1.8 m between centres, so the bound of 1.5 below
    // allows 0.3 m of overlap.
    closest = std::min(closest, glm::distance(crowd.position(a), crowd.position(b)));
    return crowd.reachedEnd(a, 0.3f) && crowd.reachedEnd(b, 0.3f);
  });
  EXPECT_GT(frames, 0);
  // Pushing apart lets them touch a little, never pass through.
  EXPECT_GT(closest, 1.5f);
}

TEST(NavCrowd, CostlyAreasAreCrossedOnlyWhenNothingCheaperIsNear) {
  // A 4 m strip across the middle, but for a gap at x > 10.
  NavGeometry g{{}, {}, {{{-3, 0, 0}, {26, 2, 4}, 0, 2}}};
  auto route = [&](float cost) {
    auto mesh = field(g);
    NavCrowd crowd(*mesh, 2);
    // The cost is set before the target, so the path is searched with it. Going straight is 16 m,
    // 4 of them in the strip: 16 at cost 1, but 12 + 4 * 20 = 92 at cost 20. The way round by x 10
    // is about 27, so only the high cost makes it worthwhile.
    crowd.setAreaCost(2, cost);
    const int a = crowd.add({0, 0, -8}, {});
    crowd.setTarget(a, {0, 0, 8});
    float widest = 0;
    stepUntil(
        crowd,
        [&] {
          widest = std::max(widest, crowd.position(a).x);
          return crowd.reachedEnd(a, 0.3f);
        },
        2400);
    return widest;
  };
  EXPECT_LT(route(1), 1.0f) << "at plain cost it crosses straight";
  EXPECT_GT(route(20), 10.0f) << "at a high cost it goes round by the gap";
}

TEST(NavCrowd, AnAgentOffTheMeshOrBeyondTheCapacityIsNotAdded) {
  auto mesh = field();
  NavCrowd crowd(*mesh, 1);
  // The ground ends at x 15, so this point has no mesh near it. The failed add uses up no place:
  // the next one still fits, and the third fails because the single place is taken.
  EXPECT_LT(crowd.add({50, 0, 0}, {}), 0);
  EXPECT_GE(crowd.add({0, 0, 0}, {}), 0);
  EXPECT_LT(crowd.add({1, 0, 0}, {}), 0);
  EXPECT_EQ(crowd.activeCount(), 1);
}

TEST(NavCrowd, AnUnreachableTargetEndsAtTheNearestPointAsAPartialPath) {
  // The second slab spans x 19 to 25 and the ground ends at 15, which leaves a gap of 4 m that no
  // path crosses.
  NavGeometry g{{{{22, -0.25f, 0}, {6, 0.5f, 6}}}, {}, {}};
  auto mesh = field(g);
  NavCrowd crowd(*mesh, 1);
  // The end lies on the mesh's edge, which avoidance keeps a radius away from.
  NavAgentParams p;
  p.avoidance = false;
  const int a = crowd.add({0, 0, 0}, p);
  crowd.setTarget(a, {22, 0, 0});
  EXPECT_GT(stepUntil(
                crowd, [&] { return crowd.reachedEnd(a, 0.3f); }, 2400),
            0);
  // reachedEnd also holds at the end of a partial path, so a caller has to ask partialPath to tell
  // this from a real arrival.
  EXPECT_TRUE(crowd.partialPath(a));
  EXPECT_LT(crowd.position(a).x, 14.5f);
}

}  // namespace
