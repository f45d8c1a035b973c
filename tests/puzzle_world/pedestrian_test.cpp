// Pedestrians: walking their routes back and forth, stopping for a vehicle
// in front, being switched off and on, and being hit.
#include <gtest/gtest.h>

#include "platform/animator.h"
#include "platform/physics/physics.h"
#include "puzzle/gameplay_handler.h"
#include "puzzle/level_functionality.h"
#include "puzzle_fixture.h"
#include "puzzle_world/character_info.h"
#include "puzzle_world/movement_script.h"
#include "puzzle_world/puzzle_layers.h"
#include "puzzle_world/puzzle_tags.h"
#include "puzzle_world/vehicle_contacts.h"
#include "puzzle_world/walker_step.h"
#include "puzzle_world/waypoints.h"
#include "puzzle_world/waypoints1.h"

namespace {

using platform::GameObject;
using platform::Vec3;
using puzzle_testing::PuzzleScene;
using puzzle_testing::TestLevel;

TEST(Walker, PingPongsOverItsRoute) {
  // Targets after each arrival on a route of three points.
  int current = 0;
  bool reverse = false;
  std::vector<int> targets;
  for (int i = 0; i < 9; ++i) {
    walker::AdvanceTarget(current, reverse, 3);
    targets.push_back(current);
  }
  // At the far end point 2 stays the target one more arrival; at 0 it turns at once.
  EXPECT_EQ(targets, (std::vector<int>{1, 2, 2, 1, 0, 1, 2, 2, 1}));
  current = 0;
  reverse = false;
  walker::AdvanceTarget(current, reverse, 1);
  EXPECT_EQ(current, 0);
  EXPECT_FALSE(reverse);
}

// A lot with one parked car out of the way and the given pedestrians.
LevelData pedestrians(
    std::initializer_list<std::pair<int, std::vector<std::pair<int, int>>>> list) {
  TestLevel t;
  t.vehicle(lot_grid::kCar, 0, 0, "+z");
  for (const auto& [kind, route] : list) t.pedestrian(kind, route);
  return t.data;
}

GameObject* body(PuzzleScene& s, size_t index) {
  return s.world.Find("Characters")->child(index)->child(0);
}

TEST(Walker, WalksThereAndBackInTheScene) {
  PuzzleScene s;
  s.loadLevel(2, pedestrians({{0, {{3, 1}, {3, 3}, {3, 5}}}}));
  ASSERT_TRUE(s.runUntilBuilt());
  auto* w = body(s, 0)->GetComponent<Waypoints>();
  ASSERT_TRUE(w);
  std::vector<int> seen{w->current};
  for (int frame = 0; frame < 60 * 20 && seen.size() < 6; ++frame) {
    s.run.step();
    if (w->current != seen.back()) seen.push_back(w->current);
  }
  EXPECT_EQ(seen, (std::vector<int>{0, 1, 2, 1, 0, 1}));
  auto* anim = body(s, 0)->GetComponent<platform::Animator>();
  EXPECT_TRUE(anim->GetBool(puzzle_tags::kMove));
}

TEST(Walker, TheSecondVariantHeadsForPointOneFirstAndWalksAtItsSpeed) {
  PuzzleScene s;
  s.loadLevel(2, pedestrians({{1, {{3, 1}, {3, 5}}}}));
  ASSERT_TRUE(s.runUntilBuilt());
  auto* w = body(s, 0)->GetComponent<Waypoints1>();
  ASSERT_TRUE(w);
  EXPECT_EQ(w->current, 1);
  s.run.step();
  // Box half-extent x is the scale x / 2.4.
  EXPECT_NEAR(w->newScale.x, 1 / 2.4f, 1e-6f);
  const Vec3 from = body(s, 0)->transform().position();
  s.run.stepSeconds(1);
  const Vec3 to = body(s, 0)->transform().position();
  EXPECT_NEAR(glm::distance(from, to), w->speed * 1.0f, 0.05f);
  EXPECT_GT(to.z, from.z);
  EXPECT_EQ(w->current, 1);
}

TEST(Walker, StopsWhileASelectableVehicleStandsInFront) {
  // The route runs into a car parked across it at row 4.
  TestLevel t;
  t.vehicle(lot_grid::kCar, 2, 4, "+x");
  t.pedestrian(0, {{3, 1}, {3, 7}});
  PuzzleScene s;
  s.loadLevel(2, t.data);
  ASSERT_TRUE(s.runUntilBuilt());
  GameObject* b = body(s, 0);
  auto* w = b->GetComponent<Waypoints>();
  auto* anim = b->GetComponent<platform::Animator>();
  s.run.stepSeconds(6);
  const float stoppedAt = b->transform().position().z;
  EXPECT_TRUE(w->stopMove);
  EXPECT_FALSE(anim->GetBool(puzzle_tags::kMove));
  // It stopped short of the car, whose side is at z = 1.25 - 0.95: its look-ahead
  // box reaches 1 m ahead, its ray 0.1 m beyond.
  EXPECT_LT(stoppedAt, 0.3f - 1.0f);
  EXPECT_GT(stoppedAt, 0.3f - 1.2f);
  s.run.stepSeconds(1);
  EXPECT_FLOAT_EQ(b->transform().position().z, stoppedAt);
  // A vehicle that is no longer selectable does not stop it.
  s.vehicle(0)->gameObject().tag = puzzle_tags::kUntagged;
  s.run.stepSeconds(0.5);
  EXPECT_FALSE(w->stopMove);
  EXPECT_TRUE(anim->GetBool(puzzle_tags::kMove));
  EXPECT_GT(b->transform().position().z, stoppedAt + 0.3f);
}

TEST(Walker, SwitchedOffItStandsAndSwitchedOnItWalksOn) {
  PuzzleScene s;
  s.loadLevel(2, pedestrians({{0, {{3, 1}, {3, 6}}}}));
  ASSERT_TRUE(s.runUntilBuilt());
  s.run.stepSeconds(1);
  GameObject* b = body(s, 0);
  auto* w = b->GetComponent<Waypoints>();
  auto* anim = b->GetComponent<platform::Animator>();
  const int target = w->current;
  w->setEnabled(false);
  EXPECT_FALSE(anim->GetBool(puzzle_tags::kMove));
  const Vec3 at = b->transform().position();
  s.run.stepSeconds(1);
  EXPECT_EQ(b->transform().position(), at);
  w->setEnabled(true);
  EXPECT_TRUE(anim->GetBool(puzzle_tags::kMove));
  s.run.stepSeconds(0.5);
  EXPECT_EQ(w->current, target);
  EXPECT_GT(b->transform().position().z, at.z + 0.3f);
}

TEST(Walker, RecordsItsRouteForTheCaptureTool) {
  PuzzleScene s;
  s.loadLevel(2, pedestrians({{1, {{3, 1}, {3, 5}, {2, 5}}}}));
  ASSERT_TRUE(s.runUntilBuilt());
  s.run.step();
  auto* info = s.world.Find("Characters")->child(0)->GetComponent<CharacterInfo>();
  ASSERT_TRUE(info);
  EXPECT_EQ(info->prefabIndex, 1);
  EXPECT_TRUE(info->wp1);
  EXPECT_FALSE(info->wp);
  std::string error;
  const WaypointInfo& want = s.assets->get(1, error)->characterWPArr[0];
  ASSERT_EQ(info->_waypointInfo.waypointsCount, 3);
  for (int e = 0; e < 3; ++e) {
    EXPECT_NEAR(glm::distance(info->_waypointInfo.waypointPOSArr[e], want.waypointPOSArr[e]), 0,
                1e-4f);
    EXPECT_NEAR(glm::length(info->_waypointInfo.waypointROTArr[e]), 0, 1e-3f);
  }
}

// A car driving up column 3 into a pedestrian standing at row 6.
LevelData carTowardsPedestrian() {
  TestLevel t;
  t.vehicle(lot_grid::kCar, 3, 1, "+z").vehicle(lot_grid::kCar, 0, 0, "+z");
  t.pedestrian(0, {{3, 6}});
  return t.data;
}

TEST(PedestrianHit, KnocksTheVehicleUpAndFailsTheLevel) {
  PuzzleScene s;
  s.loadLevel(2, carTowardsPedestrian());
  ASSERT_TRUE(s.runUntilBuilt());
  MovementScript* car = s.vehicle(0);
  s.swipe(*car, {0, 40});
  ASSERT_TRUE(s.run.runUntil([&] { return car->hasHitTheGranny; }, 200));
  GameObject* pedestrian = body(s, 0);
  EXPECT_EQ(car->gameObject().tag, puzzle_tags::kUntagged);
  EXPECT_FALSE(car->startMoving);
  EXPECT_FALSE(car->rb->isKinematic());
  EXPECT_EQ(car->rb->constraints(), platform::RigidbodyConstraints::None);
  EXPECT_EQ(car->granny.get(), pedestrian);
  EXPECT_TRUE(s.level()->flag);
  EXPECT_EQ(s.controller()->FailSound->playCount(), 1);
  EXPECT_FALSE(pedestrian->GetComponent<platform::Animator>()->GetBool(puzzle_tags::kMove));
  // Knocked up: it rises, then falls back onto the ground.
  const float y0 = car->transform().position().y;
  s.run.stepSeconds(0.2);
  EXPECT_GT(car->transform().position().y, y0 + 0.3f);
  // No longer selectable: a tap selects nothing.
  s.run.stepSeconds(2);
  s.run.press(s.screenOf(*car));
  s.run.step();
  EXPECT_FALSE(s.controller()->ms);
  s.run.release(s.screenOf(*car));
  s.run.step();
  // And it no longer reacts to the boundary.
  GameObject* edge = s.world.Find("EdgePosZ");
  ASSERT_TRUE(edge);
  vehicle_contacts::TriggerEntered(*car, *edge);
  EXPECT_FALSE(car->boundaryFlag);
  // The revive puts it back where it stood when selected and lets the pedestrian walk.
  car->ResetPos();
  EXPECT_EQ(car->gameObject().tag, puzzle_tags::kDraggable);
  EXPECT_FALSE(car->hasHitTheGranny);
  EXPECT_TRUE(car->rb->isKinematic());
  EXPECT_EQ(car->transform().localPosition, car->reSpawnPos);
  EXPECT_FALSE(pedestrian->GetComponent<Waypoints>()->stopMove);
  EXPECT_TRUE(pedestrian->GetComponent<platform::Animator>()->GetBool(puzzle_tags::kMove));
}

TEST(PedestrianHit, WithTheRevivePanelShowingBacksOffTwiceAndDoesNotFailAgain) {
  PuzzleScene s;
  s.loadLevel(2, carTowardsPedestrian());
  ASSERT_TRUE(s.runUntilBuilt());
  MovementScript* car = s.vehicle(0);
  s.controller()->revivePenal->SetActive(true);
  s.swipe(*car, {0, 40});
  float before = 0, last = car->transform().position().z;
  ASSERT_TRUE(s.run.runUntil(
      [&] {
        before = last;
        last = car->transform().position().z;
        return car->hasHitTheGranny;
      },
      200));
  EXPECT_TRUE(car->rb->isKinematic());
  EXPECT_FALSE(s.level()->flag);
  EXPECT_EQ(s.controller()->FailSound->playCount(), 0);
  // The report came after the frame that moved it at most 0.22 m past `before`.
  const float backed = before - car->transform().position().z;
  EXPECT_GT(backed, 0.7f - 0.25f);
  EXPECT_LT(backed, 0.7f + 0.01f);
}

TEST(PedestrianHit, AVehicleOnTheExitLayerDoesNotReact) {
  PuzzleScene s;
  s.loadLevel(2, carTowardsPedestrian());
  ASSERT_TRUE(s.runUntilBuilt());
  MovementScript* car = s.vehicle(0);
  car->gameObject().layer = puzzle_layers::kIgnoreVehicle.number;
  vehicle_contacts::ContactStarts(*car, *body(s, 0));
  EXPECT_FALSE(car->hasHitTheGranny);
  EXPECT_EQ(car->gameObject().tag, puzzle_tags::kDraggable);
  EXPECT_FALSE(s.level()->flag);
}

}  // namespace
