/*
 * Checks how a transform turns its local position, angles and scale into world values, and how
 * changes to the hierarchy affect placement and activity. The expected vectors are worked out by
 * hand from simple parents, quarter turns and a scale of two. Results are compared within a
 * tolerance, because rotations bring rounding.
 */
#include <gtest/gtest.h>

#include "platform/world.h"

using namespace platform;

namespace {

void expectNear(Vec3 a, Vec3 b, float tol = 1e-4f) {
  EXPECT_NEAR(a.x, b.x, tol);
  EXPECT_NEAR(a.y, b.y, tol);
  EXPECT_NEAR(a.z, b.z, tol);
}

TEST(Transform, EulerAnglesRoundTripAndAxes) {
  struct Case {
    Vec3 euler, forward, right;
  };
  // A turn of 90 about y carries forward from +z to +x, and a turn of 90 about x points it
  // straight down.
  const Case cases[] = {
      {{0, 0, 0}, {0, 0, 1}, {1, 0, 0}},
      {{0, 90, 0}, {1, 0, 0}, {0, 0, -1}},
      {{0, 180, 0}, {0, 0, -1}, {-1, 0, 0}},
      {{0, 270, 0}, {-1, 0, 0}, {0, 0, 1}},
      {{90, 0, 0}, {0, -1, 0}, {1, 0, 0}},
  };
  World world;
  Transform& t = world.CreateObject("o")->transform();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.euler.y);
    t.setEulerAngles(c.euler);
    expectNear(t.eulerAngles(), c.euler, 1e-2f);
    expectNear(t.forward(), c.forward);
    expectNear(t.right(), c.right);
  }
  // Angles are read back in the range from 0 up to 360, so -45 returns as 315.
  t.setEulerAngles({30, -45, 10});
  expectNear(t.eulerAngles(), {30, 315, 10}, 1e-2f);
}

TEST(Transform, WorldValuesFollowTheParentChain) {
  World world;
  GameObject* parent = world.CreateObject("parent");
  parent->transform().localPosition = {10, 0, 0};
  parent->transform().setEulerAngles({0, 90, 0});
  parent->transform().localScale = {2, 2, 2};
  GameObject* child = world.CreateObject("child", parent);
  child->transform().localPosition = {0, 0, 1};
  // The child's offset of 1 along z is doubled by the parent's scale and turned onto +x, so 10 + 2
  // gives 12.
  expectNear(child->transform().position(), {12, 0, 0});
  // The other way round, an offset of -4 along world z is the parent's own +x, and halving it for
  // the scale gives 2.
  child->transform().setPosition({10, 0, -4});
  expectNear(child->transform().localPosition, {2, 0, 0});
  expectNear(child->transform().InverseTransformPoint(child->transform().TransformPoint({1, 2, 3})),
             {1, 2, 3});
}

TEST(Transform, ReparentingKeepsOrDropsTheWorldPlacement) {
  World world;
  GameObject* a = world.CreateObject("a");
  a->transform().localPosition = {5, 0, 0};
  GameObject* kept = world.CreateObject("kept");
  kept->transform().localPosition = {1, 0, 0};
  // Keeping the world placement rewrites the local position: 1 - 5 is -4. Without it, as for the
  // next object, the local 1 stays and the world position becomes 6.
  kept->SetParent(a, true);
  expectNear(kept->transform().position(), {1, 0, 0});
  expectNear(kept->transform().localPosition, {-4, 0, 0});

  GameObject* moved = world.CreateObject("moved");
  moved->transform().localPosition = {1, 0, 0};
  moved->SetParent(a, false);
  expectNear(moved->transform().position(), {6, 0, 0});
  EXPECT_EQ(a->childCount(), 2u);
  EXPECT_EQ(a->child(1), moved);
  moved->SetSiblingIndex(0);
  EXPECT_EQ(a->child(0), moved);
  EXPECT_EQ(a->findChild("kept"), kept);

  // An object can never become its own descendant.
  a->SetParent(kept);
  // The object named kept is already a child of a, so the request would close a loop and is
  // refused, leaving a at the root.
  EXPECT_EQ(a->parent(), nullptr);
}

TEST(Transform, DeactivatingAParentHidesTheSubtree) {
  World world;
  GameObject* a = world.CreateObject("a");
  GameObject* b = world.CreateObject("b", a);
  GameObject* c = world.CreateObject("c");
  a->SetActive(false);
  EXPECT_FALSE(b->activeInHierarchy());
  c->SetParent(b);
  EXPECT_FALSE(c->activeInHierarchy());
  // Only the ancestors were inactive; c was never switched off itself, so detaching it is enough
  // to make it active again.
  c->SetParent(nullptr);
  EXPECT_TRUE(c->activeInHierarchy());
}

}  // namespace
