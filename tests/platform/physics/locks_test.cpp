// Velocities, impulses, kinematic/dynamic switching and per-axis locks.
#include <gtest/gtest.h>

#include <ostream>

#include "physics_fixture.h"

namespace {

using namespace physics_testing;
namespace C = platform::RigidbodyConstraints;
using platform::ForceMode;

// Sets its body's velocity every frame, as a driving vehicle does.
class Driver : public platform::Component {
 public:
  // World-space velocity, zero until a test sets it. Writing it anew in Update discards what
  // gravity or a hit did to the speed since the last frame.
  Vec3 velocity{0, 0, 0};
  // Looks the body up on its own object, so the object must already have a Rigidbody when the
  // first frame runs.
  void Update() override { GetComponent<Rigidbody>()->setVelocity(velocity); }
};

struct LockCase {
  const char* name;
  // RigidbodyConstraints flags combined with |. They act on world axes, however the body is
  // turned.
  unsigned constraints;
  // Index into a Vec3 (0 is x, 1 is y, 2 is z). It must be the one position axis that
  // `constraints` leaves open, since the test demands exact stillness on the other two.
  int freeAxis;
  // Failure messages name the case rather than dump its bytes.
  friend void PrintTo(const LockCase& c, std::ostream* os) { *os << c.name; }
};

class AxisLocks : public ::testing::TestWithParam<LockCase> {};

TEST_P(AxisLocks, VelocitySetEveryFrameMovesTheBodyOnlyAlongItsFreeAxis) {
  const LockCase& c = GetParam();
  PhysicsScene s;
  // Each of these coordinates has an exact binary value, so the strict comparisons below start
  // from clean numbers.
  const Vec3 start{1.25f, 0.75f, -2.5f};
  GameObject* car = s.bodyBox("car", start, {1, 0.5f, 2});
  // At 37 degrees the body's own axes match no world axis, so a lock applied in the body's frame
  // would let the locked coordinates change.
  const platform::Quat turn = platform::QuatFromEuler({0, 37, 0});
  car->transform().localRotation = turn;
  BodyOf(car)->setConstraints(c.constraints);
  // A direction off every axis, with gravity pulling too.
  car->AddComponent<Driver>()->velocity = Vec3(0.6f, 0.5f, -0.8f) * 1.1f;
  s.run.stepSeconds(1.0);
  const Vec3 p = car->transform().position();
  for (int axis = 0; axis < 3; ++axis) {
    if (axis == c.freeAxis) continue;
    // Not a drift of a rounding error: the very same coordinate.
    EXPECT_EQ(p[axis], start[axis]) << "axis " << axis;
    // The driver writes a nonzero speed on every axis each frame, yet a locked axis must read back
    // as exactly zero.
    EXPECT_EQ(BodyOf(car)->velocity()[axis], 0.0f) << "axis " << axis;
  }
  // The driver asks for (0.66, 0.55, -0.88) m/s. Upwards, gravity takes 0.196 m/s off in each step
  // before the move, leaving about 0.35 m after a second with one step per frame. That case sets
  // the 0.3 m bound.
  EXPECT_GT(std::fabs(p[c.freeAxis] - start[c.freeAxis]), 0.3f);
  EXPECT_EQ(car->transform().localRotation, turn);
}

// The lambda turns the case names into test name suffixes, so gtest needs them unique and free of
// spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(
    Vehicles, AxisLocks,
    ::testing::Values(
        LockCase{"AlongX", C::FreezePositionY | C::FreezePositionZ | C::FreezeRotation, 0},
        LockCase{"AlongZ", C::FreezePositionX | C::FreezePositionY | C::FreezeRotation, 2},
        LockCase{"AlongY", C::FreezePositionX | C::FreezePositionZ | C::FreezeRotation, 1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(AxisLocks, FullLockHoldsTheBodyAgainstGravityAndVelocity) {
  PhysicsScene s;
  GameObject* box = s.bodyBox("box", {0, 4, 0});
  BodyOf(box)->setConstraints(C::FreezeAll);
  // Set after the lock, so neither the setters nor the following steps may let any of this motion
  // through.
  BodyOf(box)->setVelocity({3, 3, 3});
  BodyOf(box)->setAngularVelocity({1, 2, 3});
  s.run.stepSeconds(1.0);
  EXPECT_EQ(box->transform().position(), Vec3(0, 4, 0));
  EXPECT_EQ(box->transform().rotation(), platform::IdentityQuat());
}

TEST(AxisLocks, VehicleSpeedIsFiftyFiveTimesTheStepAlongItsForwardAxis) {
  PhysicsScene s;
  GameObject* car = s.bodyBox("car", {0, 0.5f, 0}, {1, 1, 2});
  car->transform().setEulerAngles({0, 90, 0});
  BodyOf(car)->setConstraints(C::FreezePositionY | C::FreezePositionZ | C::FreezeRotation);
  auto* driver = car->AddComponent<Driver>();
  // The turn must be set before forward() is read. The 90 degree yaw makes forward +x, and 55 *
  // 0.02 gives 1.1 m/s, or 0.022 m per step.
  driver->velocity = car->transform().forward() * 55.0f * s.world.time().fixedDeltaTime;
  s.run.stepSeconds(1.0);
  EXPECT_NEAR(car->transform().position().x, 1.1f * s.steps() * 0.02f, 1e-3f);
  // A forward vector computed from a rotation may carry a tiny z part; the lock has to remove it
  // entirely for this to hold.
  EXPECT_EQ(car->transform().position().z, 0.0f);
}

// An off-centre hit on a corner turns a free body; locks keep it straight.
struct TurnResult {
  // World rotation at the end of the run; identity means the hit did not turn the body.
  platform::Quat rotation;
  // Number of begin reports against the block. It can exceed one if the bodies part and touch
  // again, so the tests ask for at least one.
  int hits;
};
// The boxes overlap by only 0.2 m in x (0.3 to 0.5), so the push lands near the mover's edge and
// twists it about the vertical. The 2 m gap closes in about 0.67 s at 3 m/s. Gravity is off, so
// nothing but the hit can turn it.
TurnResult cornerHit(unsigned constraints) {
  PhysicsScene s;
  GameObject* block = s.staticBox("block", {0.8f, 0, 3});
  GameObject* mover = s.bodyBox("mover", {0, 0, 0});
  ReportLog* log = s.log(mover);
  BodyOf(mover)->useGravity = false;
  BodyOf(mover)->setConstraints(constraints);
  BodyOf(mover)->setVelocity({0, 0, 3});
  s.run.stepSeconds(2.0);
  (void)block;
  // Both results are values taken before the scene is destroyed on return; no pointer into it
  // escapes.
  return {mover->transform().rotation(), log->count("CollisionEnter:block")};
}

TEST(RotationLocks, HoldUnderACornerCollision) {
  // The free run is the control: without a visible turn here, the locked runs below would prove
  // nothing.
  const TurnResult free = cornerHit(C::None);
  ASSERT_GE(free.hits, 1);
  // The scenario does turn a free body, about the vertical axis.
  EXPECT_GT(platform::AngleBetween(free.rotation, platform::IdentityQuat()), 5.0f);

  const TurnResult locked = cornerHit(C::FreezeRotation);
  EXPECT_GE(locked.hits, 1);
  EXPECT_EQ(locked.rotation, platform::IdentityQuat());

  // Pitch and roll stay free in this run, so the whole rotation need not be identity. Only the
  // sideways part of the heading is checked, with a tolerance.
  const TurnResult yawLocked = cornerHit(C::FreezeRotationY);
  EXPECT_GE(yawLocked.hits, 1);
  const Vec3 forward = yawLocked.rotation * platform::kForward;
  EXPECT_NEAR(forward.x, 0.0f, 1e-3f);
}

TEST(Kinematic, IgnoresVelocityForcesAndGravity) {
  PhysicsScene s;
  GameObject* box = s.bodyBox("box", {0, 2, 0}, {1, 1, 1}, true);
  // Drive, impulse and gravity all act on the body at once; the position must stay exactly the
  // same and the speed must read zero.
  box->AddComponent<Driver>()->velocity = {1, 0, 0};
  BodyOf(box)->AddForce({0, 50, 0}, ForceMode::Impulse);
  s.run.stepSeconds(1.0);
  EXPECT_EQ(box->transform().position(), Vec3(0, 2, 0));
  EXPECT_EQ(BodyOf(box)->velocity(), Vec3(0));
}

TEST(Kinematic, MovedByCodeStaysWhereItIsPut) {
  PhysicsScene s;
  GameObject* box = s.bodyBox("box", {0, 2, 0}, {1, 1, 1}, true);
  // Lets the simulation see the old position first, so the later steps could write it back if the
  // move by code were not taken over.
  s.run.step();
  box->transform().localPosition = {4, 3, 2};
  s.run.stepSeconds(0.5);
  EXPECT_EQ(box->transform().position(), Vec3(4, 3, 2));
}

TEST(Kinematic, MakingABodyDynamicKeepsItsPositionAndStartsItAtRest) {
  PhysicsScene s;
  GameObject* box = s.bodyBox("box", {0, 2, 0}, {1, 1, 1}, true);
  BodyOf(box)->useGravity = false;
  s.run.step(3);
  // Moved by hand while kinematic, then switched in the same frame.
  box->transform().localPosition = {3, 2, 0};
  // No step runs between the move and the switch. The body must start from (3, 2, 0), not from the
  // last simulated (0, 2, 0), and the 3 m jump must not turn into speed.
  BodyOf(box)->setKinematic(false);
  EXPECT_EQ(BodyOf(box)->velocity(), Vec3(0));
  s.run.stepSeconds(0.5);
  EXPECT_EQ(box->transform().position(), Vec3(3, 2, 0));

  // Back to kinematic: the body stops where it is.
  BodyOf(box)->setVelocity({2, 0, 0});
  s.run.stepSeconds(0.5);
  const Vec3 stopped = box->transform().position();
  EXPECT_GT(stopped.x, 3.5f);
  BodyOf(box)->setKinematic(true);
  s.run.stepSeconds(0.5);
  EXPECT_EQ(box->transform().position(), stopped);
  // Switching back must not revive the 2 m/s it had before it became kinematic.
  BodyOf(box)->setKinematic(false);
  s.run.stepSeconds(0.5);
  EXPECT_EQ(box->transform().position(), stopped);
}

struct ForceCase {
  const char* name;
  ForceMode mode;
  float expectedSpeed;  // m/s after one 0.02 s step, 10 units along z on 2 kg
  // Failure messages name the case rather than dump its bytes.
  friend void PrintTo(const ForceCase& c, std::ostream* os) { *os << c.name; }
};

class ForceModes : public ::testing::TestWithParam<ForceCase> {};

TEST_P(ForceModes, ChangeTheVelocityAsTheirModeSays) {
  const ForceCase& c = GetParam();
  PhysicsScene s;
  GameObject* box = s.bodyBox("box", {0, 0, 0});
  BodyOf(box)->mass = 2;
  BodyOf(box)->useGravity = false;
  // One frame passes before the push; the Impulse test below covers a push on a body that has not
  // been stepped yet.
  s.world.RunFrame(0.02);
  BodyOf(box)->AddForce({0, 0, 10}, c.mode);
  // Force and Acceleration need a step to turn into speed, so the velocity is read only after this
  // frame.
  s.world.RunFrame(0.02);
  EXPECT_NEAR(BodyOf(box)->velocity().z, c.expectedSpeed, 1e-4f);
  // A force acts during one step only.
  s.world.RunFrame(0.02);
  EXPECT_NEAR(BodyOf(box)->velocity().z, c.expectedSpeed, 1e-4f);
}

// For 10 units on 2 kg: Force gives 10 / 2 * 0.02 = 0.1, Acceleration 10 * 0.02 = 0.2 without the
// mass, Impulse 10 / 2 = 5 without the step time, and VelocityChange 10 with neither.
INSTANTIATE_TEST_SUITE_P(AllModes, ForceModes,
                         ::testing::Values(ForceCase{"Force", ForceMode::Force, 0.1f},
                                           ForceCase{"Acceleration", ForceMode::Acceleration, 0.2f},
                                           ForceCase{"Impulse", ForceMode::Impulse, 5.0f},
                                           ForceCase{"VelocityChange", ForceMode::VelocityChange,
                                                     10.0f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Impulse, AppliesAtOnceAndRespectsLocks) {
  PhysicsScene s;
  GameObject* box = s.bodyBox("box", {0, 0, 0});
  BodyOf(box)->mass = 2;
  BodyOf(box)->useGravity = false;
  BodyOf(box)->AddForce({0, 20, 0}, ForceMode::Impulse);
  // Read before any step: 20 / 2 kg must show in the velocity as soon as AddForce returns.
  EXPECT_NEAR(BodyOf(box)->velocity().y, 10.0f, 1e-5f);
  s.run.stepSeconds(0.5);
  EXPECT_NEAR(box->transform().position().y, 10.0f * s.steps() * 0.02f, 1e-3f);

  BodyOf(box)->setVelocity({0, 0, 0});
  BodyOf(box)->setConstraints(C::FreezePositionY);
  // Taken after the first flight, so it is whatever height the body reached; the lock must keep
  // precisely that value.
  const float y = box->transform().position().y;
  BodyOf(box)->AddForce({0, 20, 0}, ForceMode::Impulse);
  EXPECT_EQ(BodyOf(box)->velocity(), Vec3(0));
  s.run.stepSeconds(0.5);
  EXPECT_EQ(box->transform().position().y, y);
}

TEST(HandMoves, ADynamicBodyMovedByCodeIsTeleportedAndKeepsItsSpeed) {
  PhysicsScene s;
  GameObject* car = s.bodyBox("car", {0, 0, 0});
  BodyOf(car)->useGravity = false;
  BodyOf(car)->setConstraints(C::FreezePositionY | C::FreezePositionZ | C::FreezeRotation);
  BodyOf(car)->setVelocity({1, 0, 0});
  s.world.RunFrame(0.5);  // 8 steps at most per frame: 0.16 m
  const float before = car->transform().position().x;
  ASSERT_NEAR(before, 0.16f, 1e-4f);
  // A back-off of 0.35 m, as after a hit.
  car->transform().localPosition.x -= 0.35f;
  // One step moves the car 0.02 m, giving 0.16 - 0.35 + 0.02 = -0.17 m. Time cut off by the step
  // limit of the long frame must not be made up here, or the car would go further.
  s.world.RunFrame(0.02);
  EXPECT_NEAR(car->transform().position().x, before - 0.35f + 0.02f, 1e-4f);
  EXPECT_NEAR(BodyOf(car)->velocity().x, 1.0f, 1e-5f);
}

TEST(AxisLocks, ALockedBodyStruckFromAboveAndTheSideKeepsItsLockedAxes) {
  PhysicsScene s;
  s.staticBox("floor", {0, -0.5f, 0}, {20, 1, 20});
  // The car's underside is 0.1 m above the floor, so only the Y lock holds it up, not a resting
  // contact.
  const Vec3 start{0, 0.6f, 0};
  GameObject* car = s.bodyBox("car", start, {1, 1, 2});
  const platform::Quat turn = platform::QuatFromEuler({0, 90, 0});
  car->transform().localRotation = turn;
  BodyOf(car)->setConstraints(C::FreezePositionY | C::FreezePositionZ | C::FreezeRotation);
  car->AddComponent<Driver>()->velocity = {1.1f, 0, 0};
  // Heavy boxes dropped on its corners at an angle, one rolling in from the side.
  for (int i = 0; i < 4; ++i) {
    // The rocks start ever further along the car's path and ever higher, so they land one after
    // another. At z = 0.6 they come down on the car's edge, which pushes it sideways and twists it
    // as well as down.
    GameObject* rock = s.bodyBox("rock" + std::to_string(i), {0.5f + i, 2.0f + i, 0.6f});
    rock->transform().setEulerAngles({30.0f * i, 45, 10});
    BodyOf(rock)->mass = 20;
  }
  GameObject* roller = s.bodyBox("roller", {2, 0.5f, -3});
  BodyOf(roller)->useGravity = false;
  BodyOf(roller)->mass = 50;
  // Travels along z, an axis locked on the car, so a hit pushes against the lock directly.
  BodyOf(roller)->setVelocity({0, 0, 4});
  s.run.stepSeconds(3.0);
  const Vec3 p = car->transform().position();
  EXPECT_EQ(p.y, start.y);
  EXPECT_EQ(p.z, start.z);
  EXPECT_EQ(car->transform().localRotation, turn);
  // Unhindered, 1.1 m/s would give 3.3 m. The low bound allows for the obstacles and still shows
  // that the free axis works.
  EXPECT_GT(p.x, 1.0f);
}

}  // namespace
