// Ray and box casts: nearest solid hit, triggers unseen, layer masks.
#include <gtest/gtest.h>

#include <ostream>

#include "physics_fixture.h"
#include "platform/layers.h"

namespace {

using namespace physics_testing;
using platform::Quat;
using platform::Ray;
using platform::RaycastHit;
using platform::Physics::BoxCast;
using platform::Physics::Raycast;

const std::string kDraggable = "Draggable";

TEST(Raycast, FindsTheVehicleUnderTheLotsTriggerZone) {
  PhysicsScene s;
  // The ground's top face is at y = 0 and the car's at y = 1, so a ray from y = 20 travels 20 m or
  // 19 m. The zone reaches up to y = 4, and a cast that counted triggers would stop after 16 m.
  s.staticBox("ground", {0, -0.5f, 0}, {40, 1, 40});
  s.triggerBox("exitZone", {0, 1, 0}, {20, 6, 20});
  GameObject* car = s.bodyBox("car", {2, 0.5f, 1}, {1, 1, 2}, true, Layers::kCars);
  car->tag = kDraggable;
  RaycastHit hit;
  ASSERT_TRUE(Raycast(s.world, Ray{{2, 20, 1}, {0, -1, 0}}, hit));
  EXPECT_EQ(hit.gameObject(), car);
  EXPECT_EQ(hit.gameObject()->tag, kDraggable);
  EXPECT_EQ(hit.collider, ColliderOf(car));
  EXPECT_NEAR(hit.distance, 19.0f, 1e-3f);
  EXPECT_NEAR(hit.point.y, 1.0f, 1e-3f);
  EXPECT_NEAR(hit.normal.y, 1.0f, 1e-4f);

  // Beside the car the ray goes through the zone to the ground.
  ASSERT_TRUE(Raycast(s.world, Ray{{6, 20, 1}, {0, -1, 0}}, hit));
  EXPECT_EQ(hit.gameObject()->name, "ground");
  EXPECT_NEAR(hit.distance, 20.0f, 1e-3f);
}

TEST(Raycast, ReturnsTheNearestHitThatTheLayerMaskAllows) {
  PhysicsScene s;
  GameObject* near = s.staticBox("near", {0, 0, 5}, {1, 1, 1}, Layers::kWalls);
  GameObject* far = s.staticBox("far", {0, 0, 10}, {1, 1, 1}, Layers::kCars);
  RaycastHit hit;
  // Unnormalised direction: the distance is still in metres.
  ASSERT_TRUE(Raycast(s.world, Ray{{0, 0, 0}, {0, 0, 3}}, hit));
  EXPECT_EQ(hit.gameObject(), near);
  // The near face is at z = 5 - 0.5 = 4.5. Measured in multiples of the direction, whose length is
  // 3, the answer would be 1.5.
  EXPECT_NEAR(hit.distance, 4.5f, 1e-4f);
  EXPECT_NEAR(hit.normal.z, -1.0f, 1e-4f);

  // A mask holds one bit per layer number. Bit 8 alone lets kCars through, so the nearer box on
  // layer 11 is passed over and does not end the cast.
  const int vehiclesOnly = 1 << Layers::kCars;
  ASSERT_TRUE(
      Raycast(s.world, Ray{{0, 0, 0}, {0, 0, 1}}, hit, platform::Physics::kInfinity, vehiclesOnly));
  EXPECT_EQ(hit.gameObject(), far);
  EXPECT_NEAR(hit.distance, 9.5f, 1e-4f);

  // Both boxes lie on this line, but neither is on the layer asked for, so the result is a miss.
  EXPECT_FALSE(Raycast(s.world, Ray{{0, 0, 0}, {0, 0, 1}}, hit, platform::Physics::kInfinity,
                       1 << Layers::kWater));
  // The layer is read as it is now.
  near->layer = Layers::kCars;
  ASSERT_TRUE(
      Raycast(s.world, Ray{{0, 0, 0}, {0, 0, 1}}, hit, platform::Physics::kInfinity, vehiclesOnly));
  EXPECT_EQ(hit.gameObject(), near);
}

TEST(Raycast, HasNoLengthLimitByDefaultAndKeepsItsPrecision) {
  PhysicsScene s;
  s.staticBox("distant", {0, 0, 800}, {1, 1, 1});
  RaycastHit hit;
  ASSERT_TRUE(Raycast(s.world, Ray{{0, 0, 0}, {0, 0, 1}}, hit));
  EXPECT_NEAR(hit.distance, 799.5f, 1e-3f);
  // Three ways to miss: the 100 m limit ends short of the face at 799.5 m, the next ray points
  // away from the box, and a direction of zero length counts as no hit.
  EXPECT_FALSE(Raycast(s.world, Ray{{0, 0, 0}, {0, 0, 1}}, hit, 100.0f));
  EXPECT_FALSE(Raycast(s.world, Ray{{0, 0, 0}, {0, 0, -1}}, hit));
  EXPECT_FALSE(Raycast(s.world, Ray{{0, 0, 0}, {0, 0, 0}}, hit));
}

TEST(Raycast, SeesObjectsAsTheyAreThisFrame) {
  PhysicsScene s;
  GameObject* box = s.staticBox("box", {0, 0, 5});
  // The step runs with the box still at x = 0. The casts below must follow the move to x = 3 with
  // no further step, both by missing on the old line and by hitting on the new one.
  s.run.step();
  box->transform().localPosition = {3, 0, 5};
  RaycastHit hit;
  EXPECT_FALSE(Raycast(s.world, Ray{{0, 0, 0}, {0, 0, 1}}, hit));
  ASSERT_TRUE(Raycast(s.world, Ray{{3, 0, 0}, {0, 0, 1}}, hit));
  EXPECT_EQ(hit.gameObject(), box);
  // A collider made this frame, and one switched off this frame.
  GameObject* fresh = s.staticBox("fresh", {3, 0, 2});
  ASSERT_TRUE(Raycast(s.world, Ray{{3, 0, 0}, {0, 0, 1}}, hit));
  EXPECT_EQ(hit.gameObject(), fresh);
  // The fresh box has its face at z = 1.5 and hides the older one at z = 4.5. Once its collider is
  // off, the same ray must reach the box behind.
  ColliderOf(fresh)->setEnabled(false);
  ASSERT_TRUE(Raycast(s.world, Ray{{3, 0, 0}, {0, 0, 1}}, hit));
  EXPECT_EQ(hit.gameObject(), box);
}

TEST(Raycast, ReportsTheChildColliderOfABody) {
  PhysicsScene s;
  GameObject* car;
  GameObject* roof;
  {
    auto scope = s.world.construction();
    car = s.world.CreateObject("car");
    car->AddComponent<Rigidbody>()->setKinematic(true);
    car->AddComponent<BoxCollider>()->size = {2, 1, 4};
    roof = s.world.CreateObject("roof", car);
    roof->tag = kDraggable;
    roof->transform().localPosition = {0, 1, 0};
    roof->AddComponent<BoxCollider>()->size = {1, 1, 1};
  }
  RaycastHit hit;
  // The roof's top is at y = 1.5, giving 10 - 1.5 = 8.5. The second ray, at z = 1.5, is past the
  // roof's half depth of 0.5 but within the car's 2, and meets the car's own box at y = 0.5. The
  // hit names the object that holds the collider, even where the rigid body is on its parent.
  ASSERT_TRUE(Raycast(s.world, Ray{{0, 10, 0}, {0, -1, 0}}, hit));
  EXPECT_EQ(hit.gameObject(), roof);
  EXPECT_NEAR(hit.distance, 8.5f, 1e-3f);
  ASSERT_TRUE(Raycast(s.world, Ray{{0, 10, 1.5f}, {0, -1, 0}}, hit));
  EXPECT_EQ(hit.gameObject(), car);
  EXPECT_NEAR(hit.distance, 9.5f, 1e-3f);
}

struct BoxCastCase {
  const char* name;
  Vec3 wallAt;
  float turnDegrees;  // the swept box about Y
  float maxDistance;
  bool hits;
  // Compared only when hits is true, so the cases that miss put 0 here.
  float distance;
  // Failure messages name the case rather than dump its bytes.
  friend void PrintTo(const BoxCastCase& c, std::ostream* os) { *os << c.name; }
};

class BoxCasts : public ::testing::TestWithParam<BoxCastCase> {};

// The swept box has half extents of 0.5, so its front starts at z = 0.5. A wall centred at z = 5
// has its face at 4.5, and the sweep covers 4.0 m before touching.
TEST_P(BoxCasts, SweepAUnitBoxAlongZ) {
  const BoxCastCase& c = GetParam();
  PhysicsScene s;
  GameObject* wall = s.staticBox("wall", c.wallAt);
  RaycastHit hit;
  const Quat turn = platform::QuatFromEuler({0, c.turnDegrees, 0});
  const bool hits =
      BoxCast(s.world, {0, 0, 0}, {0.5f, 0.5f, 0.5f}, {0, 0, 1}, hit, turn, c.maxDistance);
  ASSERT_EQ(hits, c.hits);
  if (!hits) return;
  EXPECT_EQ(hit.gameObject(), wall);
  EXPECT_NEAR(hit.distance, c.distance, 2e-3f);
}

// Sideways, the boxes touch while their centres are less than 0.5 + 0.5 = 1 apart, so 0.9 hits and
// 1.2 misses. Turned by 45 degrees, the box leads with an edge 0.70711 ahead of its centre and
// arrives sooner. A limit of 3.9 falls short of the 4.0 needed, while a wall at 1.05 leaves a gap
// of 0.05, inside the limit of 0.1. A sweep that starts in contact is a hit at distance 0.
INSTANTIATE_TEST_SUITE_P(
    Cases, BoxCasts,
    ::testing::Values(
        BoxCastCase{"WallAhead", {0, 0, 5}, 0, platform::Physics::kInfinity, true, 4.0f},
        BoxCastCase{"WallOffToTheSideButTouched", {0.9f, 0, 5}, 0, 100, true, 4.0f},
        BoxCastCase{"WallBesideThePath", {1.2f, 0, 5}, 0, 100, false, 0},
        BoxCastCase{"TurnedBoxReachesFurther", {0, 0, 5}, 45, 100, true, 4.5f - 0.70711f},
        BoxCastCase{"TooShort", {0, 0, 5}, 0, 3.9f, false, 0},
        BoxCastCase{"JustLongEnough", {0, 0, 1.05f}, 0, 0.1f, true, 0.05f},
        BoxCastCase{"StartsOverlapping", {0, 0, 0.8f}, 0, 10, true, 0.0f},
        BoxCastCase{"StartsInside", {0, 0, 0}, 0, 10, true, 0.0f}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(BoxCast, DoesNotSeeTriggersAndHonoursTheLayerMask) {
  PhysicsScene s;
  s.triggerBox("zone", {0, 0, 3}, {4, 4, 1});
  s.staticBox("barrier", {0, 0, 6}, {1, 1, 1}, Layers::kWalls);
  GameObject* car = s.staticBox("car", {0, 0, 9}, {1, 1, 1}, Layers::kCars);
  RaycastHit hit;
  ASSERT_TRUE(
      BoxCast(s.world, {0, 0, 0}, {0.4f, 0.4f, 0.4f}, {0, 0, 1}, hit, platform::IdentityQuat()));
  EXPECT_EQ(hit.gameObject()->name, "barrier");
  // The barrier's face is at z = 5.5 and the box's front starts at 0.4, so it moves 5.1 m. The
  // zone's face at z = 2.5 would have stopped it after 2.1 m. The distance is how far the box
  // moves, while the point lies on the surface it touched.
  EXPECT_NEAR(hit.distance, 5.1f, 2e-3f);
  EXPECT_NEAR(hit.point.z, 5.5f, 2e-3f);
  EXPECT_NEAR(hit.normal.z, -1.0f, 1e-3f);
  ASSERT_TRUE(BoxCast(s.world, {0, 0, 0}, {0.4f, 0.4f, 0.4f}, {0, 0, 1}, hit,
                      platform::IdentityQuat(), platform::Physics::kInfinity, 1 << Layers::kCars));
  EXPECT_EQ(hit.gameObject(), car);
}

TEST(BoxCast, APedestrianSeesAVehicleJustInFrontOfIt) {
  PhysicsScene s;
  // The centre is the wanted face at z = 0.55 plus the car's half depth of 1.0.
  GameObject* car = s.bodyBox("car", {0, 0.5f, 0.55f + 1.0f}, {2, 1, 2}, true);
  car->tag = kDraggable;
  RaycastHit hit;
  // The car's face is 0.05 m ahead of the box's front; the sweep is 0.1 m.
  ASSERT_TRUE(BoxCast(s.world, {0, 0.5f, 0.25f}, {0.25f, 0.5f, 0.25f}, {0, 0, 1}, hit,
                      platform::IdentityQuat(), 0.1f));
  EXPECT_EQ(hit.gameObject()->tag, kDraggable);
  EXPECT_NEAR(hit.distance, 0.05f, 2e-3f);
}

// A walker's look ahead starts inside its own body, on a layer it does not
// look for; a body with one box on a looked-for layer among others is seen.
TEST(BoxCast, SeesPastItsOwnBodyToABodyWithOneBoxOnTheMask) {
  PhysicsScene s;
  // The walker reaches 0.25 m from its centre and the swept box only 0.2 m, so the sweep begins
  // wholly inside it. Without the mask this would be a hit at distance 0.
  s.bodyBox("walker", {0, 0.5f, 0}, {0.5f, 1, 0.5f}, true, Layers::kPassing);
  GameObject* car;
  GameObject* roof;
  {
    auto scope = s.world.construction();
    car = s.world.CreateObject("car");
    car->transform().localPosition = {0, 0.5f, 3};
    car->layer = Layers::kWalls;
    car->AddComponent<Rigidbody>()->setKinematic(true);
    car->AddComponent<BoxCollider>()->size = {2, 1, 2};
    roof = s.world.CreateObject("roof", car);
    roof->layer = Layers::kCars;
    roof->transform().localPosition = {0, 0.25f, 0};
    roof->AddComponent<BoxCollider>()->size = {1, 0.5f, 1};
  }
  RaycastHit hit;
  ASSERT_TRUE(BoxCast(s.world, {0, 0.5f, 0}, {0.2f, 0.2f, 0.2f}, {0, 0, 1}, hit,
                      platform::IdentityQuat(), 10, 1 << Layers::kCars));
  EXPECT_EQ(hit.gameObject(), roof);
  // The roof's face is at z = 2.5, less the 0.2 of the swept box. The car's own box, on kWalls,
  // has its face at z = 2 and would give 1.8, so 2.3 shows that the mask is applied to each box
  // and not to the body as a whole.
  EXPECT_NEAR(hit.distance, 2.3f, 2e-3f);
  // The body's boxes are judged as they are now: the roof moved to another layer.
  roof->layer = Layers::kWater;
  EXPECT_FALSE(BoxCast(s.world, {0, 0.5f, 0}, {0.2f, 0.2f, 0.2f}, {0, 0, 1}, hit,
                       platform::IdentityQuat(), 10, 1 << Layers::kCars));
}

// A batch of casts answers as single casts made at the same moment do,
// the scene brought over once, at its first cast that goes ahead.
TEST(CastBatch, AnswersAsSingleCastsOfTheSceneAsItIsNow) {
  PhysicsScene s;
  GameObject* box = s.staticBox("box", {0, 0, 5}, {1, 1, 1}, Layers::kCars);
  s.staticBox("wall", {3, 0, 8}, {1, 1, 1}, Layers::kWalls);
  // Steps with the box at x = 0, so that the batch has a move to pick up.
  s.run.step();
  box->transform().localPosition = {3, 0, 5};
  const int cars = 1 << Layers::kCars;
  RaycastHit single;
  RaycastHit batched;
  // The mask is given once for the whole batch, whereas the single casts below pass it each time.
  platform::CastBatch casts(s.world, cars);
  // A cast that cannot go ahead brings nothing over, and the next one still does.
  EXPECT_FALSE(casts.Raycast(Ray{{3, 0, 0}, {0, 0, 0}}, batched));
  ASSERT_TRUE(casts.Raycast(Ray{{3, 0, 0}, {0, 0, 1}}, batched));
  ASSERT_TRUE(
      Raycast(s.world, Ray{{3, 0, 0}, {0, 0, 1}}, single, platform::Physics::kInfinity, cars));
  EXPECT_EQ(batched.gameObject(), box);
  EXPECT_EQ(batched.gameObject(), single.gameObject());
  // Compared exactly, with no tolerance: a batch must give the very same number as a single cast.
  EXPECT_EQ(batched.distance, single.distance);
  // The box has left this line, so a hit here would mean the batch still had its place from the
  // step.
  EXPECT_FALSE(casts.Raycast(Ray{{0, 0, 0}, {0, 0, 1}}, batched));
  ASSERT_TRUE(
      casts.BoxCast({3, 0, 0}, {0.2f, 0.2f, 0.2f}, {0, 0, 1}, batched, platform::IdentityQuat()));
  ASSERT_TRUE(BoxCast(s.world, {3, 0, 0}, {0.2f, 0.2f, 0.2f}, {0, 0, 1}, single,
                      platform::IdentityQuat(), platform::Physics::kInfinity, cars));
  EXPECT_EQ(batched.gameObject(), box);
  EXPECT_EQ(batched.distance, single.distance);
}

TEST(Raycast, IgnoresTheBoxItStartsInside) {
  PhysicsScene s;
  // A pedestrian whose ray starts within its own collider.
  s.staticBox("walker", {0, 0, 0}, {0.5f, 2, 0.5f});
  // The car's face is at z = 0.5, which is 0.3 m from the ray's start and within the 0.4 m limit.
  // The walker's box ends at z = 0.25, so the ray crosses its far side first and must not report
  // it. A box sweep differs: it does report what it starts in.
  GameObject* car = s.bodyBox("car", {0, 0, 1.5f}, {2, 1, 2}, true);
  RaycastHit hit;
  ASSERT_TRUE(Raycast(s.world, Ray{{0, 0, 0.2f}, {0, 0, 1}}, hit, 0.4f));
  EXPECT_EQ(hit.gameObject(), car);
  EXPECT_NEAR(hit.distance, 0.3f, 1e-3f);
}

TEST(Raycast, SeesABoxAtTheSizeItWasScaledTo) {
  PhysicsScene s;
  GameObject* barrier = s.staticBox("barrier", {0, 0, 5});
  // Steps at the original size, where the box reaches only to x = 0.5 and the ray at x = 1.5
  // passes it. The scale set afterwards must count without another step: the half width becomes 2,
  // and the half depth 1 puts the face at z = 4.
  s.run.step();
  RaycastHit hit;
  EXPECT_FALSE(Raycast(s.world, Ray{{1.5f, 0, 0}, {0, 0, 1}}, hit));
  barrier->transform().localScale = {4, 1, 2};
  ASSERT_TRUE(Raycast(s.world, Ray{{1.5f, 0, 0}, {0, 0, 1}}, hit));
  EXPECT_EQ(hit.gameObject(), barrier);
  EXPECT_NEAR(hit.distance, 4.0f, 1e-3f);
  // Scaled down to nothing (as the hammer does), it is not in the way.
  barrier->transform().localScale = {0, 0, 0};
  EXPECT_FALSE(Raycast(s.world, Ray{{0, 0.2f, 0}, {0, 0, 1}}, hit));
}

}  // namespace
