// Puzzle vehicles in the real scene: set-up, driving, backing off, waiting
// for a free exit point, leaving along the exit route, the hammer removal.
#include <gtest/gtest.h>

#include <algorithm>

#include "content/vehicle_palettes.h"
#include "platform/animator.h"
#include "platform/haptics.h"
#include "platform/physics/physics.h"
#include "platform/render.h"
#include "progress/game_manager.h"
#include "progress/gsf_save_load.h"
#include "progress/save_data.h"
#include "puzzle/gameplay_handler.h"
#include "puzzle/level_functionality.h"
#include "puzzle_fixture.h"
#include "puzzle_world/movement_script.h"
#include "puzzle_world/piece_measures.h"
#include "puzzle_world/puzzle_layers.h"
#include "puzzle_world/puzzle_tags.h"
#include "puzzle_world/stay_script.h"

namespace {

using platform::GameObject;
using platform::Vec2;
using platform::Vec3;
using puzzle_testing::PuzzleScene;
using puzzle_testing::TestLevel;
namespace rc = platform::RigidbodyConstraints;

// Frame length of the headless runner, seconds.
constexpr double kFrame = 1.0 / 60;

// Counts the pulses the game asks for.
class CountingHaptics : public platform::HapticsDevice {
 public:
  bool MediumImpact() override {
    ++pulses;
    return true;
  }
  int pulses = 0;
};

// Registered under the device interface so that the game's calls reach it, while the returned
// handle lets the test read the count.
std::shared_ptr<CountingHaptics> countHaptics(platform::World& w) {
  auto device = std::make_shared<CountingHaptics>();
  w.setShared<platform::HapticsDevice>(device);
  return device;
}

// An effect without a particle system counts as zero plays; the reference itself must be live.
int plays(const platform::Ref<GameObject>& effect) {
  auto* p = effect->GetComponent<platform::ParticleSystem>();
  return p ? p->playCount() : 0;
}

// The sum lets a test expect one emoji without knowing which of the list was played.
int emojiPlays(const std::vector<MovementScript::ObjectRef>& list) {
  int n = 0;
  for (const auto& e : list) n += plays(e);
  return n;
}

// Runs a regular level up to the point where vehicles take commands. Tests that must change the
// save data before the vehicles are set up load the scene themselves instead.
struct Built {
  PuzzleScene scene;
  explicit Built(const LevelData& d, int level = 2) {
    scene.loadLevel(level, d);
    EXPECT_TRUE(scene.runUntilBuilt());
    // The last vehicle's set-up and every Start have run.
    scene.run.step(2);
  }
};

TEST(Vehicle, SetUpPlacesTheExitPointsAndLocksTheBodyToItsAxis) {
  Built b(TestLevel().vehicle(lot_grid::kCar, 2, 2, "+z").vehicle(lot_grid::kVan, 3, 5, "-x").data);
  auto& s = b.scene;
  MovementScript* car = s.vehicle(0);
  MovementScript* van = s.vehicle(1);
  ASSERT_TRUE(car->isVehicleReady);
  EXPECT_FLOAT_EQ(car->speed, 10 * piece_measures::kVehicleSpeedFactor);
  EXPECT_TRUE(car->rb->isKinematic());
  // Only the axis the vehicle drives along stays free: z for the car facing +z, x for the van
  // facing -x.
  EXPECT_EQ(car->rb->constraints(), rc::FreezePositionX | rc::FreezePositionY | rc::FreezeRotation);
  EXPECT_EQ(van->rb->constraints(), rc::FreezePositionY | rc::FreezePositionZ | rc::FreezeRotation);
  // The exit points hang at the scene root now, in world coordinates.
  EXPECT_EQ(car->pointsObj->parent(), nullptr);
  const Vec3 p0 = car->points[0]->transform().position();
  const Vec3 p1 = car->points[1]->transform().position();
  const Vec3 v = car->transform().position();
  const float wallZ = 10 + lot_grid::kExitZoneDepth;
  // Both exit points lie 3 beyond the wall on their side of the lot; the one behind is also
  // shifted 1.75 along x.
  EXPECT_NEAR(glm::distance(p0, Vec3{v.x, 0, wallZ + 3}), 0, 1e-4f);
  EXPECT_NEAR(glm::distance(p1, Vec3{v.x + 1.75f, 0, -wallZ - 3}), 0, 1e-4f);
  EXPECT_NEAR(car->points[0]->transform().localEulerAngles().y, 90, 1e-3f);
  EXPECT_NEAR(car->points[1]->transform().localEulerAngles().y, 270, 1e-3f);
  // These are the route points each exit point leads to first, the one ahead of the vehicle before
  // the one behind it.
  EXPECT_EQ(car->indexArr, (std::array<int32_t, 2>{0, 2}));
  EXPECT_EQ(van->indexArr, (std::array<int32_t, 2>{3, 1}));
  // A vehicle drives from its first route point to point 3, one leg for each: starting at 0 gives
  // four legs, starting at 3 gives one.
  EXPECT_EQ(car->time1.size(), 4u);
  EXPECT_EQ(van->time1.size(), 1u);
  EXPECT_TRUE(car->point0 && car->point1);
}

TEST(Vehicle, WearsThePackBodyOutsideChallenges) {
  PuzzleScene s;
  LevelData d = TestLevel().vehicle(lot_grid::kCar, 2, 2, "+z").data;
  s.loadLevel(2, d);
  // The scene has been built but no frame has run, so the pack is in place before the vehicles get
  // their bodies. Setting it after the wait would be too late for them.
  SaveData::Instance(s.world)->currentVehiclePack = 3;
  ASSERT_TRUE(s.runUntilBuilt());
  s.run.step(2);
  GameObject* body = s.vehicle(0)->bodyParent.get();
  ASSERT_EQ(body->childCount(), 1u);
  EXPECT_EQ(body->child(0)->name, "Body3");
  EXPECT_TRUE(body->child(0)->activeSelf());
}

// A save file naming a pack past the six (edited, or from a later version)
// once left every vehicle without a body: invisible on the lot.
TEST(Vehicle, ASavedPackPastTheLastWearsTheFirstPack) {
  PuzzleScene s;
  SaveData::Publish(s.world).currentVehiclePack = 6;
  GSF_SaveLoad::SaveProgress(s.world);
  GSF_SaveLoad::WaitForSaves(s.world);
  s.loadLevel(2, TestLevel().vehicle(lot_grid::kCar, 2, 2, "+z").data);
  ASSERT_TRUE(s.runUntilBuilt());
  s.run.step(2);
  GameObject* body = s.vehicle(0)->bodyParent.get();
  ASSERT_EQ(body->childCount(), 1u);
  EXPECT_EQ(body->child(0)->name, "Body0");
  EXPECT_TRUE(body->child(0)->activeInHierarchy());
}

TEST(Vehicle, InAChallengeOrdinaryVehiclesWearBodyZeroAndTheCarOutOneItsOwn) {
  PuzzleScene s;
  TestLevel t;
  t.vehicle(lot_grid::kCarOut, 2, 2, "+z").vehicle(lot_grid::kCar, 0, 0, "+z").carOut();
  s.loadChallenge(5, t.data);
  // A pack other than 0 is chosen so that Body0 below shows the challenge ignoring it.
  SaveData::Instance(s.world)->currentVehiclePack = 3;
  ASSERT_TRUE(s.runUntilBuilt());
  s.run.step(2);
  GameObject* carOut = s.vehicle(0)->bodyParent.get();
  ASSERT_EQ(carOut->childCount(), 3u);
  // Challenge 5: body (5 - 1) mod 3 = 1, the police car.
  EXPECT_FALSE(carOut->child(0)->activeSelf());
  EXPECT_TRUE(carOut->child(1)->activeSelf());
  EXPECT_FALSE(carOut->child(2)->activeSelf());
  GameObject* car = s.vehicle(1)->bodyParent.get();
  ASSERT_EQ(car->childCount(), 1u);
  EXPECT_EQ(car->child(0)->name, "Body0");
  // The scene paints it from the classic palette, in place of the single
  // white of the first challenge material the car template asks for.
  auto* renderer = car->child(0)->GetComponent<platform::MeshRenderer>();
  const auto palette = content::VehiclePalette(0);
  // Any colour of the palette is accepted, since the test does not fix which one the scene picks.
  EXPECT_NE(std::find(palette.begin(), palette.end(), renderer->color), palette.end());
  EXPECT_NE(renderer->color, s.controller()->carOut_Mat.color);
}

TEST(Vehicle, DrivesAtItsSpeedTimesThePhysicsStep) {
  Built b(TestLevel().vehicle(lot_grid::kCar, 2, 0, "+z").data);
  auto& s = b.scene;
  MovementScript* car = s.vehicle(0);
  // A speed factor of 1 before the first frame: 55 x 0.02 s = 1.1 m/s.
  car->speed = piece_measures::kVehicleSpeedFactor;
  s.swipe(*car, {0, 40});
  ASSERT_TRUE(car->startMoving);
  EXPECT_EQ(car->gameObject().layer, puzzle_layers::kMovingVehicle.number);
  const float z0 = car->transform().position().z;
  s.run.stepSeconds(1);
  // The car covers 0.022 m in each physics step, so the tolerance allows about two steps of delay
  // at the start.
  EXPECT_NEAR(car->transform().position().z - z0, 1.1f, 0.05f);
  EXPECT_NEAR(glm::length(car->rb->velocity()), 1.1f, 1e-3f);
}

// The back-off table, by axis and command.
TEST(Vehicle, BacksOffAgainstItsDirectionOfTravel) {
  Built b(TestLevel()
              .vehicle(lot_grid::kCar, 0, 0, "+x")
              .vehicle(lot_grid::kCar, 0, 2, "-x")
              .vehicle(lot_grid::kCar, 3, 2, "+z")
              .vehicle(lot_grid::kCar, 5, 2, "-z")
              .data);
  auto& s = b.scene;
  // In the order the vehicles were added: the world direction each one faces.
  const Vec3 axes[] = {{1, 0, 0}, {-1, 0, 0}, {0, 0, 1}, {0, 0, -1}};
  for (size_t i = 0; i < 4; ++i) {
    MovementScript* m = s.vehicle(i);
    const Vec3 start = m->transform().localPosition;
    m->MoveForward = true;
    m->ReversingAfterCollision();
    EXPECT_NEAR(glm::distance(m->transform().localPosition, start - axes[i] * 0.35f), 0, 1e-5f);
    m->MoveForward = false;
    m->MoveBackward = true;
    m->ReversingAfterCollision();
    // The car stood 0.35 behind its start after the first back-off. Two steps the other way, -0.35
    // + 0.7, leave it 0.35 ahead.
    m->ReversingAfterCollision();
    EXPECT_NEAR(glm::distance(m->transform().localPosition, start + axes[i] * 0.35f), 0, 1e-5f);
    m->MoveBackward = false;
    // With neither command set the call must leave the vehicle where it is.
    m->ReversingAfterCollision();
    EXPECT_NEAR(glm::distance(m->transform().localPosition, start + axes[i] * 0.35f), 0, 1e-5f);
  }
}

// A car driving up column 3 towards a road barrier at row 7.
LevelData carAndBarrier() {
  // Both stand in column 3 and the barrier spans x, so the car cannot pass it.
  return TestLevel().vehicle(lot_grid::kCar, 3, 2, "+z").barrier(0, 3, 7).data;
}

TEST(Vehicle, HittingABarrierBacksOffAndStops) {
  Built b(carAndBarrier());
  auto& s = b.scene;
  MovementScript* car = s.vehicle(0);
  GameObject* barrier = s.world.Find("Hurdles")->child(0);
  auto haptics = countHaptics(s.world);
  // Taken before the hit, so that only the plays it causes are compared.
  const int effects = plays(car->explosionEffect);
  s.swipe(*car, {0, 40});
  ASSERT_TRUE(s.run.runUntil([&] { return !car->startMoving; }, 200));
  s.run.step(10);
  // Kinematic and back on the parked layer, the car is again in the state it had before the swipe.
  EXPECT_TRUE(car->rb->isKinematic());
  EXPECT_EQ(car->gameObject().layer, puzzle_layers::kVehicles.number);
  // The front stops about 0.35 m short of the barrier's face: the back-off
  // less what the last physics step (0.22 m at 11 m/s) pushed it in.
  const float front = car->transform().position().z + 2.2f;
  const float face = lot_grid::RowZ(lot_grid::kLots[0], 7) - 0.25f;
  // With the tolerance, the gap may lie between 0.08 and 0.40.
  EXPECT_GT(face - front, 0.35f - 0.22f - 0.05f);
  EXPECT_LT(face - front, 0.35f + 0.05f);
  EXPECT_EQ(car->audioSrc->oneShotCount(), 1);
  EXPECT_EQ(car->audioSrc->lastOneShot().name, "hit");
  EXPECT_EQ(plays(car->explosionEffect), effects + 1);
  EXPECT_NEAR(car->explosionEffect->transform().localPosition.z, car->frontExplosionEffectDist,
              1e-6f);
  EXPECT_EQ(haptics->pulses, 1);
  EXPECT_TRUE(barrier->GetComponent<platform::Animator>()->GetTrigger(puzzle_tags::kRight));
  // The commands stay until the next selection.
  EXPECT_TRUE(car->MoveForward);
}

TEST(Vehicle, NoHapticPulseWithVibrationOff) {
  PuzzleScene s;
  s.loadLevel(2, carAndBarrier());
  // Set before the first frame runs, like the other save data a test changes.
  SaveData::Instance(s.world)->usevibration = false;
  ASSERT_TRUE(s.runUntilBuilt());
  s.run.step(2);
  auto haptics = countHaptics(s.world);
  MovementScript* car = s.vehicle(0);
  s.swipe(*car, {0, 40});
  // Waiting for the stop makes sure the hit has happened, so a count of zero is not just a check
  // made too early.
  ASSERT_TRUE(s.run.runUntil([&] { return !car->startMoving; }, 200));
  EXPECT_EQ(haptics->pulses, 0);
}

TEST(Vehicle, ABarrierHitJustAfterTheBarrierPowerUpSwitchesItOffForTwoSeconds) {
  Built b(carAndBarrier());
  auto& s = b.scene;
  MovementScript* car = s.vehicle(0);
  GameObject* barrier = s.world.Find("Hurdles")->child(0);
  auto* box = barrier->GetComponent<platform::BoxCollider>();
  // Stands in for using the power-up; the next barrier hit reads it.
  s.controller()->disableBarriersFlag = true;
  s.swipe(*car, {0, 40});
  ASSERT_TRUE(s.run.runUntil([&] { return !car->startMoving; }, 200));
  EXPECT_EQ(car->hurdle.get(), barrier);
  EXPECT_EQ(barrier->layer, platform::Layers::kWater);
  EXPECT_FALSE(box->enabled());
  EXPECT_TRUE(car->rb->isKinematic());
  // Checked at 1.9 and again at 2.1 seconds after the stop, so the two-second limit lies between
  // the two.
  s.run.stepSeconds(1.9);
  EXPECT_FALSE(box->enabled());
  s.run.stepSeconds(0.2);
  EXPECT_TRUE(box->enabled());
  EXPECT_EQ(barrier->layer, puzzle_layers::kHurdle.number);
}

TEST(Vehicle, HittingAParkedVehicleLeavesItWhereItIsAndAnnoysIt) {
  // A car driving up column 1 into a van parked across rows 4 along -x.
  Built b(TestLevel().vehicle(lot_grid::kCar, 1, 0, "+z").vehicle(lot_grid::kVan, 0, 4, "-x").data);
  auto& s = b.scene;
  MovementScript* car = s.vehicle(0);
  MovementScript* van = s.vehicle(1);
  // Kept from before the swipe, both to show that the van was not pushed and to measure the gap
  // afterwards.
  const Vec3 vanAt = van->transform().position();
  s.swipe(*car, {0, 40});
  ASSERT_TRUE(s.run.runUntil([&] { return !car->startMoving; }, 200));
  s.run.step(5);
  EXPECT_NEAR(glm::distance(van->transform().position(), vanAt), 0, 1e-4f);
  EXPECT_TRUE(van->arm->activeSelf());
  EXPECT_EQ(emojiPlays(van->angryEmojies), 1);
  // A z-axis driver hitting a vehicle on -x: "left".
  EXPECT_TRUE(van->gameObject().GetComponent<platform::Animator>()->GetTrigger(puzzle_tags::kLeft));
  EXPECT_TRUE(car->rb->isKinematic());
  // The van lies along x, so its half width of 1.0 is what faces the car. The limits are the same
  // as for a barrier hit.
  const float gap = (vanAt.z - 1.0f) - (car->transform().position().z + 2.2f);
  EXPECT_GT(gap, 0.35f - 0.22f - 0.05f);
  EXPECT_LT(gap, 0.35f + 0.05f);
}

// A car driving up column 2 out of the lot, its exit point 0 held by `blocker`.
struct ExitWait {
  Built b{TestLevel().vehicle(lot_grid::kCar, 2, 4, "+z").vehicle(lot_grid::kCar, 0, 0, "+z").data};
  // Declared after the scene because it is looked up there: members are initialised in the order
  // of their declaration.
  MovementScript* car = b.scene.vehicle(0);
  GameObject* blocker = nullptr;

  // Puts an object that passes for a leaving vehicle on exit point 0: it has the tag, the layer
  // and a box of a car's size. Call it before the swipe.
  void block() {
    auto& w = b.scene.world;
    auto scope = w.construction();
    blocker = w.CreateObject("Passer");
    blocker->tag = puzzle_tags::kDraggable;
    blocker->layer = puzzle_layers::kIgnoreVehicle.number;
    blocker->transform().setPosition(car->points[0]->transform().position() + Vec3{0, 1, 0});
    blocker->AddComponent<platform::BoxCollider>()->size = {1.9f, 1.5f, 4.4f};
    // Kinematic, so neither gravity nor a contact moves it off the exit point before the test
    // does.
    blocker->AddComponent<platform::Rigidbody>()->setKinematic(true);
  }
};

TEST(Vehicle, WaitsForAnOccupiedExitPointAndGoesOnWithoutANewSwipe) {
  ExitWait t;
  auto& s = t.b.scene;
  t.block();
  // The exit point needs these frames to notice the passer; the assertion below makes sure it has
  // before the car is sent off.
  s.run.step(2);
  ASSERT_TRUE(t.car->point0->stayFlag);
  s.swipe(*t.car, {0, 40});
  // The waiting flag is set on entering the exit zone whether or not the point is free. What tells
  // a held car apart is that startMoving and stayBool are both false.
  ASSERT_TRUE(s.run.runUntil([&] { return t.car->isWaiting; }, 200));
  EXPECT_EQ(t.car->gameObject().layer, puzzle_layers::kIgnoreVehicle.number);
  EXPECT_FALSE(t.car->startMoving);
  EXPECT_FALSE(t.car->stayBool);
  EXPECT_TRUE(t.car->rb->isKinematic());
  EXPECT_EQ(emojiPlays(t.car->angryEmojies), 1);
  const Vec3 waitingAt = t.car->transform().position();
  s.run.stepSeconds(1);
  EXPECT_NEAR(glm::distance(t.car->transform().position(), waitingAt), 0, 1e-4f);
  EXPECT_FALSE(t.car->boundaryFlag);
  // The passer drives on: the exit point clears and the car goes on by itself.
  t.blocker->transform().Translate({8, 0, 0});
  // No second swipe is made, so the car can only have started again because the exit point
  // cleared.
  ASSERT_TRUE(s.run.runUntil([&] { return t.car->startMoving; }, 20));
  EXPECT_TRUE(t.car->stayBool);
  ASSERT_TRUE(s.run.runUntil([&] { return t.car->boundaryFlag; }, 120));
}

TEST(Vehicle, ClearExitPointNoWait) {
  ExitWait t;
  auto& s = t.b.scene;
  s.swipe(*t.car, {0, 40});
  // The same moment as in the blocked case, but here the car is still moving as it enters the
  // zone.
  ASSERT_TRUE(s.run.runUntil([&] { return t.car->isWaiting; }, 200));
  EXPECT_TRUE(t.car->startMoving);
  EXPECT_TRUE(t.car->stayBool);
  ASSERT_TRUE(s.run.runUntil([&] { return t.car->boundaryFlag; }, 60));
}

// The game time at which the vehicle first comes within 1 cm (seen from
// above) of each stop in turn. It is removed at the end of the frame in
// which it reaches the last one, so that frame's time counts for the last.
std::vector<double> follow(PuzzleScene& s, MovementScript* v, const std::vector<Vec3>& stops) {
  std::vector<double> at;
  // Watches for the vehicle's removal, after which v must not be read.
  platform::Ref<platform::Component> alive(v);
  // Gives up after 20 seconds of game time. A missed stop leaves the list short, which expectLegs
  // reports through its size check.
  for (int frame = 0; frame < 60 * 20 && alive; ++frame) {
    // Stops are matched strictly in order, so passing a later one early does not count.
    if (at.size() < stops.size()) {
      Vec3 d = v->transform().position() - stops[at.size()];
      d.y = 0;
      if (glm::length(d) < 0.01f) at.push_back(s.world.time().time);
    }
    s.run.step();
    // Only the last stop may be filled in this way; a vehicle removed with more stops still open
    // leaves them missing.
    if (!alive && at.size() + 1 == stops.size()) at.push_back(s.world.time().time);
  }
  return at;
}

Vec3 routePoint(PuzzleScene& s, int k) {
  return s.world.Find(puzzle_tags::kLevelPath)->child(k)->transform().position();
}

void expectLegs(const std::vector<double>& at, double boundaryAt, const std::vector<float>& legs) {
  // Legs lie between stops, so four legs need five times. A failure here ends only this helper,
  // not the test that called it.
  ASSERT_EQ(at.size(), legs.size() + 1);
  // Snapped onto the road in 0.25 s; each leg's tween starts the frame after
  // the previous one ended.
  EXPECT_NEAR(at[0] - boundaryAt, 0.25, 2 * kFrame);
  for (size_t k = 0; k < legs.size(); ++k)
    EXPECT_NEAR(at[k + 1] - at[k], legs[k], 1.5 * kFrame) << "leg " << k;
}

TEST(Vehicle, LeavesByTheNearerExitPointAlongTheRoute) {
  // The second car stays parked, so the level is not completed when the first one leaves.
  Built b(TestLevel().vehicle(lot_grid::kCar, 2, 2, "+z").vehicle(lot_grid::kCar, 0, 0, "+z").data);
  auto& s = b.scene;
  MovementScript* car = s.vehicle(0);
  s.swipe(*car, {0, 40});
  ASSERT_TRUE(s.run.runUntil([&] { return car->boundaryFlag; }, 200));
  // The boundary is where the snap onto the road begins, so the first stop is timed from here.
  const double boundaryAt = s.world.time().time;
  // Driving forwards (+z) exit point 0 is the nearer: route P0, P1, P2, P3.
  EXPECT_EQ(car->waypointIndex, 0);
  EXPECT_EQ(s.controller()->vehiclesOnRoad, 1);
  EXPECT_TRUE(car->engineSound->activeSelf());
  EXPECT_TRUE(car->tyresTrail->activeSelf());
  EXPECT_FALSE(car->MoveForward || car->MoveBackward || car->startMoving);
  EXPECT_EQ(car->audioSrc->lastOneShot().name, "skid");
  // Copied, like the stops below, because the vehicle and its fields are gone by the time the
  // times are compared.
  const std::vector<float> legs = car->time1;
  ASSERT_EQ(legs.size(), 4u);
  const std::vector<Vec3> stops{car->points[0]->transform().position(), routePoint(s, 0),
                                routePoint(s, 1), routePoint(s, 2), routePoint(s, 3)};
  // A leg lasts its length divided by 22.5, so one of 45 would take 2 seconds.
  for (size_t k = 1; k < stops.size(); ++k)
    EXPECT_NEAR(legs[k - 1], glm::distance(stops[k - 1], stops[k]) / 22.5f, 0.05f);
  // Held separately, since the vehicle that refers to it will be destroyed.
  platform::Ref<GameObject> points = car->pointsObj;
  const auto at = follow(s, car, stops);
  expectLegs(at, boundaryAt, legs);
  // Counted at the exit barrier on the last leg, removed at the route's end;
  // its exit points stay.
  EXPECT_EQ(s.level()->vehiclesParked, 1);
  EXPECT_EQ(s.controller()->vehiclesOnRoad, 0);
  EXPECT_FALSE(s.level()->flag);
  EXPECT_EQ(s.vehicles().size(), 1u);
  EXPECT_TRUE(points);
}

TEST(Vehicle, LeavesBackwardsByExitPointOne) {
  Built b(TestLevel().vehicle(lot_grid::kCar, 2, 2, "+z").vehicle(lot_grid::kCar, 0, 0, "+z").data);
  auto& s = b.scene;
  MovementScript* car = s.vehicle(0);
  // A downward swipe is against the car's +z facing, so it drives in reverse.
  s.swipe(*car, {0, -40});
  EXPECT_TRUE(car->MoveBackward);
  ASSERT_TRUE(s.run.runUntil([&] { return car->boundaryFlag; }, 200));
  const double boundaryAt = s.world.time().time;
  // Exit point 1 joins the route at point 2, which leaves two legs: to point 2 and on to point 3.
  EXPECT_EQ(car->waypointIndex, 2);
  const std::vector<float> legs = car->time2;
  ASSERT_EQ(legs.size(), 2u);
  const auto at =
      follow(s, car, {car->points[1]->transform().position(), routePoint(s, 2), routePoint(s, 3)});
  expectLegs(at, boundaryAt, legs);
  EXPECT_EQ(s.level()->vehiclesParked, 1);
}

TEST(Vehicle, AnXVehicleLeavingByExitPointOneDrivesStraightToTheLastPoint) {
  Built b(TestLevel().vehicle(lot_grid::kCar, 2, 3, "+x").vehicle(lot_grid::kCar, 0, 0, "+z").data);
  auto& s = b.scene;
  MovementScript* car = s.vehicle(0);
  // +x facing: a left swipe drives backwards, towards -x.
  s.swipe(*car, {-40, 0});
  EXPECT_TRUE(car->MoveBackward);
  ASSERT_TRUE(s.run.runUntil([&] { return car->boundaryFlag; }, 200));
  const double boundaryAt = s.world.time().time;
  // This side of the lot joins the route at its last point, so one leg is all that remains.
  EXPECT_EQ(car->waypointIndex, 3);
  const std::vector<float> legs = car->time2;
  ASSERT_EQ(legs.size(), 1u);
  const auto at = follow(s, car, {car->points[1]->transform().position(), routePoint(s, 3)});
  expectLegs(at, boundaryAt, legs);
}

TEST(Vehicle, AtEqualDistancesItLeavesByExitPointOne) {
  Built b(TestLevel().vehicle(lot_grid::kCar, 2, 2, "+z").vehicle(lot_grid::kCar, 0, 0, "+z").data);
  auto& s = b.scene;
  MovementScript* car = s.vehicle(0);
  const Vec3 p0 = car->points[0]->transform().position();
  const Vec3 p1 = car->points[1]->transform().position();
  // Placed exactly halfway and told to leave directly, without a swipe, so neither exit point is
  // nearer and only the tie rule decides.
  car->transform().setPosition((p0 + p1) * 0.5f);
  car->LeaveLot();
  EXPECT_EQ(car->waypointIndex, car->indexArr[1]);
}

TEST(Vehicle, TheHammerCountsItAsGoneWithoutPuttingItOnTheRoad) {
  Built b(TestLevel().vehicle(lot_grid::kCar, 2, 2, "+z").vehicle(lot_grid::kCar, 0, 0, "+z").data);
  auto& s = b.scene;
  MovementScript* car = s.vehicle(0);
  // Set by hand, as if the player had just used the hammer, so that the test can see when it is
  // released.
  s.controller()->hammerPowerUpUsed = true;
  car->HammerCompletionMethod();
  EXPECT_EQ(s.level()->vehiclesParked, 1);
  EXPECT_EQ(s.controller()->vehiclesOnRoad, 0);
  EXPECT_FALSE(s.level()->flag);
  EXPECT_FALSE(car->GetComponent<platform::BoxCollider>()->enabled());
  // After 0.35 seconds the car has shrunk to nothing but the hammer still counts as in use; at 0.8
  // seconds it has been released.
  s.run.stepSeconds(0.35);
  EXPECT_NEAR(car->transform().localScale.x, 0, 1e-6f);
  EXPECT_TRUE(s.controller()->hammerPowerUpUsed);
  s.run.stepSeconds(0.45);
  EXPECT_FALSE(s.controller()->hammerPowerUpUsed);
  // Not destroyed; the last one completes the level.
  EXPECT_EQ(s.vehicles().size(), 2u);
  // The first car still exists at zero size and keeps its index, so the other one is vehicle 1.
  // Its removal brings the count to both cars.
  s.vehicle(1)->HammerCompletionMethod();
  EXPECT_TRUE(s.level()->flag);
}

}  // namespace
