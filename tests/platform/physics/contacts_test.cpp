// Solid contact reports: begin, persist, end, delivered to both sides.
#include <gtest/gtest.h>

#include <ostream>

#include "physics_fixture.h"

namespace {

using namespace physics_testing;
using Strings = std::vector<std::string>;

TEST(Contacts, BeginPersistAndEndAreDeliveredToBothSides) {
  PhysicsScene s;
  GameObject* floor = s.staticBox("floor", {0, 0, 0}, {10, 1, 10});
  GameObject* box = s.bodyBox("box", {0, 1.5f, 0});
  ReportLog* floorLog = s.log(floor);
  ReportLog* boxLog = s.log(box);
  // A second component on the box hears the same.
  ReportLog* boxLog2 = s.log(box);
  s.run.stepSeconds(1.0);
  ASSERT_EQ(boxLog->count("CollisionEnter:floor"), 1);
  EXPECT_GT(boxLog->count("CollisionStay:floor"), 10);
  EXPECT_EQ(floorLog->count("CollisionEnter:box"), 1);
  EXPECT_EQ(floorLog->count("CollisionStay:box"), boxLog->count("CollisionStay:floor"));
  EXPECT_EQ(boxLog2->entries, boxLog->entries);

  // Every step of resting contact gives one persist report.
  const int enteredAt = boxLog->steps.front();
  EXPECT_EQ(boxLog->count("CollisionStay:floor"), s.steps() - enteredAt);

  // The box side is told about the floor (static: no body) ...
  const platform::Collision& onBox = boxLog->lastCollision;
  EXPECT_EQ(onBox.gameObject, floor);
  EXPECT_EQ(onBox.collider, ColliderOf(floor));
  EXPECT_EQ(onBox.rigidbody, nullptr);
  ASSERT_FALSE(onBox.contacts.empty());
  // ... with normals from the floor towards the box, at the floor's top.
  for (const auto& p : onBox.contacts) {
    EXPECT_NEAR(p.normal.y, 1.0f, 1e-3f);
    EXPECT_NEAR(p.point.y, 0.5f, 0.02f);
  }
  const platform::Collision& onFloor = floorLog->lastCollision;
  EXPECT_EQ(onFloor.gameObject, box);
  EXPECT_EQ(onFloor.rigidbody, BodyOf(box));
  ASSERT_FALSE(onFloor.contacts.empty());
  EXPECT_NEAR(onFloor.contacts.front().normal.y, -1.0f, 1e-3f);

  // Lifted away by code: the contact ends, once, on both sides.
  box->transform().localPosition = {0, 5, 0};
  BodyOf(box)->setVelocity({0, 0, 0});
  s.run.step(3);
  EXPECT_EQ(boxLog->phases(),
            (Strings{"CollisionEnter:floor", "CollisionStay:floor", "CollisionExit:floor"}));
  EXPECT_EQ(floorLog->phases(),
            (Strings{"CollisionEnter:box", "CollisionStay:box", "CollisionExit:box"}));
  EXPECT_TRUE(floorLog->lastCollision.contacts.empty());
}

TEST(Contacts, RelativeVelocityIsTheOtherSideSeenFromTheReceiver) {
  PhysicsScene s;
  GameObject* wall = s.staticBox("wall", {0, 0, 3});
  GameObject* car = s.bodyBox("car", {0, 0, 0});
  BodyOf(car)->useGravity = false;
  BodyOf(car)->setVelocity({0, 0, 2});
  ReportLog* carLog = s.log(car);
  ReportLog* wallLog = s.log(wall);
  s.run.runUntil([&] { return !carLog->entries.empty(); }, 200);
  ASSERT_EQ(carLog->entries.front(), "CollisionEnter:wall");
  EXPECT_NEAR(carLog->lastCollision.relativeVelocity.z, -2.0f, 0.05f);
  EXPECT_NEAR(wallLog->lastCollision.relativeVelocity.z, 2.0f, 0.05f);
  // The car hits the wall's near face.
  EXPECT_NEAR(carLog->lastCollision.contacts.front().normal.z, -1.0f, 1e-3f);
}

struct KindCase {
  const char* name;
  bool aBody, aKinematic, bBody, bKinematic;
  bool reported;
  // Failure messages name the case rather than dump its bytes.
  friend void PrintTo(const KindCase& c, std::ostream* os) { *os << c.name; }
};

class ContactKinds : public ::testing::TestWithParam<KindCase> {};

// Two overlapping boxes of each kind; only pairs with a dynamic side report.
TEST_P(ContactKinds, NeedADynamicBodyOnOneSide) {
  const KindCase& c = GetParam();
  PhysicsScene s;
  platform::Physics::SetGravity(s.world, {0, 0, 0});
  GameObject* a =
      c.aBody ? s.bodyBox("a", {0, 0, 0}, {1, 1, 1}, c.aKinematic) : s.staticBox("a", {0, 0, 0});
  GameObject* b = c.bBody ? s.bodyBox("b", {0.9f, 0, 0}, {1, 1, 1}, c.bKinematic)
                          : s.staticBox("b", {0.9f, 0, 0});
  ReportLog* log = s.log(a);
  s.run.step(3);
  EXPECT_EQ(log->count("CollisionEnter:b"), c.reported ? 1 : 0);
  (void)b;
}

INSTANTIATE_TEST_SUITE_P(
    AllKinds, ContactKinds,
    ::testing::Values(KindCase{"StaticStatic", false, false, false, false, false},
                      KindCase{"KinematicStatic", true, true, false, false, false},
                      KindCase{"KinematicKinematic", true, true, true, true, false},
                      KindCase{"DynamicStatic", true, false, false, false, true},
                      KindCase{"DynamicKinematic", true, false, true, true, true},
                      KindCase{"KinematicDynamic", true, true, true, false, true},
                      KindCase{"DynamicDynamic", true, false, true, false, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Contacts, ADrivingBodyStopsAtAKinematicOneWithoutMovingIt) {
  PhysicsScene s;
  GameObject* parked = s.bodyBox("parked", {0, 0, 3}, {1, 1, 1}, true);
  GameObject* car = s.bodyBox("car", {0, 0, 0});
  BodyOf(car)->useGravity = false;
  BodyOf(car)->setVelocity({0, 0, 2});
  ReportLog* parkedLog = s.log(parked);
  s.run.stepSeconds(2.0);
  EXPECT_EQ(parkedLog->count("CollisionEnter:car"), 1);
  EXPECT_EQ(parked->transform().position(), Vec3(0, 0, 3));
  EXPECT_LT(car->transform().position().z, 2.05f);
}

TEST(Contacts, ColliderSwitchedOffEndsTheContactAndTheBodyFalls) {
  PhysicsScene s;
  GameObject* floor = s.staticBox("floor", {0, 0, 0}, {10, 1, 10});
  GameObject* box = s.bodyBox("box", {0, 1.0f, 0});
  ReportLog* boxLog = s.log(box);
  s.run.stepSeconds(0.5);
  ASSERT_EQ(boxLog->count("CollisionEnter:floor"), 1);
  ColliderOf(floor)->setEnabled(false);
  s.run.stepSeconds(1.0);
  EXPECT_EQ(boxLog->phases().back(), "CollisionExit:floor");
  EXPECT_EQ(boxLog->count("CollisionExit:floor"), 1);
  EXPECT_LT(box->transform().position().y, -1.0f);

  // Back on: the box is below it now; nothing touches.
  ColliderOf(floor)->setEnabled(true);
  s.run.step(3);
  EXPECT_EQ(boxLog->count("CollisionEnter:floor"), 1);
}

TEST(Contacts, ABodyWithCollidersOnChildObjectsReportsTheChildThatTouched) {
  PhysicsScene s;
  GameObject* floor = s.staticBox("floor", {0, 0, 0}, {10, 1, 10});
  GameObject* cart;
  GameObject* nose;
  {
    auto scope = s.world.construction();
    cart = s.world.CreateObject("cart");
    cart->transform().localPosition = {0, 3, 0};
    cart->AddComponent<Rigidbody>();
    GameObject* body = s.world.CreateObject("body", cart);
    body->AddComponent<BoxCollider>()->size = {1, 0.5f, 1};
    // A lower part hanging below the middle: it touches the floor first.
    nose = s.world.CreateObject("nose", cart);
    nose->transform().localPosition = {0, -0.75f, 0};
    nose->AddComponent<BoxCollider>()->size = {0.5f, 1, 0.5f};
  }
  ReportLog* floorLog = s.log(floor);
  ReportLog* cartLog = s.log(cart);
  s.run.stepSeconds(2.0);
  EXPECT_EQ(floorLog->count("CollisionEnter:nose"), 1);
  EXPECT_EQ(floorLog->count("CollisionEnter:body"), 0);
  // The body's object hears about contacts of all its colliders.
  EXPECT_EQ(cartLog->count("CollisionEnter:floor"), 1);
  // The nose's bottom rests on the floor's top: 0.5 + 1.25.
  EXPECT_NEAR(cart->transform().position().y, 1.75f, 0.02f);
  EXPECT_EQ(floorLog->lastCollision.rigidbody, BodyOf(cart));

  // Lifted off: the body's object hears the end too.
  cart->transform().localPosition.y = 5;
  s.run.step(2);
  EXPECT_EQ(cartLog->count("CollisionExit:floor"), 1);
  EXPECT_EQ(floorLog->count("CollisionExit:nose"), 1);
  EXPECT_EQ(cartLog->lastCollision.rigidbody, nullptr);
}

TEST(Contacts, AColliderMovedUnderABodyBecomesPartOfIt) {
  PhysicsScene s;
  s.staticBox("floor", {0, 0, 0}, {10, 1, 10});
  GameObject* cart = s.bodyBox("cart", {0, 3, 0});
  GameObject* post = s.staticBox("post", {3, 3, 0});
  s.run.step();
  // Held 1 m below the cart: from now on it falls with it and lands first.
  post->SetParent(cart, false);
  post->transform().localPosition = {0, -1, 0};
  s.run.stepSeconds(2.0);
  EXPECT_NEAR(cart->transform().position().y, 2.0f, 0.02f);
  EXPECT_NEAR(post->transform().position().y, 1.0f, 0.02f);
  EXPECT_EQ(ColliderOf(post)->attachedRigidbody(), BodyOf(cart));

  // Taken off again it stays where it is, static, and the cart rests on it.
  post->SetParent(nullptr, true);
  s.run.stepSeconds(1.0);
  EXPECT_EQ(ColliderOf(post)->attachedRigidbody(), nullptr);
  EXPECT_NEAR(post->transform().position().y, 1.0f, 0.02f);
  EXPECT_NEAR(cart->transform().position().y, 2.0f, 0.02f);
}

// Writes "receiver<-other" into a journal shared by several objects.
class OrderWitness : public platform::Component {
 public:
  explicit OrderWitness(Strings* journal) : journal_(journal) {}
  void OnCollisionEnter(const platform::Collision& c) override {
    journal_->push_back(gameObject().name + "<-" + c.gameObject->name);
  }

 private:
  Strings* journal_;
};

TEST(Contacts, ReportsComePairByPairInTheOrderTheCollidersWereMade) {
  Strings journal;  // outlives the world
  PhysicsScene s;
  // Made in the order c, a, b, floor; all start touching the floor.
  GameObject* c = s.bodyBox("c", {2, 0.99f, 0});
  GameObject* a = s.bodyBox("a", {-2, 0.99f, 0});
  GameObject* b = s.bodyBox("b", {0, 0.99f, 0});
  GameObject* floor = s.staticBox("floor", {0, 0, 0}, {10, 1, 10});
  for (GameObject* o : {floor, a, b, c}) o->AddComponent<OrderWitness>(&journal);
  s.world.RunFrame(0.02);
  EXPECT_EQ(journal,
            (Strings{"c<-floor", "floor<-c", "a<-floor", "floor<-a", "b<-floor", "floor<-b"}));
}

}  // namespace
