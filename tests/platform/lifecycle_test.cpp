/*
 * Checks when components and objects come to life, run and disappear. Most tests build a World,
 * step it with a HeadlessRunner and compare the callbacks that a Probe writes to a Journal, or
 * look at fields that small components set themselves. Awake and OnEnable belong to creation or
 * first activation, Start and Update to later frames, and removal to the end of a frame. Destroy
 * therefore only marks an object, and a test has to step before it can expect the object to be
 * gone.
 */
#include <gtest/gtest.h>

#include "platform/headless_runner.h"
#include "platform/world.h"
#include "probe.h"

using platform::GameObject;
using platform::HeadlessRunner;
using platform::World;
using testing_support::Journal;
using testing_support::Probe;

namespace {

TEST(Lifecycle, RunsInOrderFromCreationToRemoval) {
  Journal j;  // outlives the world, whose removal callbacks write to it
  World world;
  HeadlessRunner run(world);
  GameObject* o = world.CreateObject("thing");
  Probe* p = o->AddComponent<Probe>(&j);
  p->logUpdates = true;
  // Both callbacks have run by the time AddComponent returns, before any frame. Start waits for
  // the first step.
  EXPECT_EQ(j, (Journal{"p:Awake", "p:OnEnable"}));
  run.step(2);
  // Two frames give one Start and two Updates, with Start ahead of the first Update.
  EXPECT_EQ(j, (Journal{"p:Awake", "p:OnEnable", "p:Start", "p:Update", "p:Update"}));
  j.clear();
  p->setEnabled(false);
  run.step();
  p->setEnabled(true);
  world.Destroy(o);
  // The disabled frame left no Update behind, and enabling again does not repeat Awake or Start.
  // Destroy has added nothing yet.
  EXPECT_EQ(j, (Journal{"p:OnDisable", "p:OnEnable"}));
  run.step();
  // Once destroyed it takes no more steps, but is removed only at the end of the frame.
  EXPECT_EQ(j, (Journal{"p:OnDisable", "p:OnEnable", "p:OnDisable", "p:OnDestroy"}));
}

struct SelfRemover : platform::Component {
  bool started = false;
  // Asks for removal from inside its own creation, as a duplicate of a single-instance object
  // would.
  void Awake() override { world().Destroy(&gameObject()); }
  void Start() override { started = true; }
};

TEST(Lifecycle, AnObjectThatRemovesItselfWhileASceneStartsIsGoneBeforeItsFirstFrame) {
  World world;
  HeadlessRunner run(world);
  // A Ref turns empty when its object is removed, so it can be tested afterwards; a plain pointer
  // would dangle.
  platform::Ref<GameObject> duplicate;
  world.scenes().registerScene("S", [&](World& w) {
    GameObject* o = w.CreateObject("duplicate");
    o->AddComponent<SelfRemover>();
    duplicate = o;
  });
  world.scenes().buildNow(world, "S");
  // The object is gone as soon as the build returns, without a step, so no frame ever sees it.
  EXPECT_FALSE(duplicate);
  run.step();
  EXPECT_EQ(world.objectCount(), 0u);
}

TEST(Lifecycle, InactiveObjectsRunNothingUntilFirstActivation) {
  Journal j;  // outlives the world, whose removal callbacks write to it
  World world;
  HeadlessRunner run(world);
  GameObject* parent = world.CreateObject("parent");
  // The parent is switched off before the child gets its component; otherwise Awake would run
  // during AddComponent.
  parent->SetActive(false);
  GameObject* child = world.CreateObject("child", parent);
  Probe* p = child->AddComponent<Probe>(&j);
  run.step(3);
  EXPECT_TRUE(j.empty());
  EXPECT_EQ(p->updates, 0);
  // The child's own switch is still on, but an inactive parent makes it inactive in the hierarchy.
  EXPECT_FALSE(child->activeInHierarchy());
  EXPECT_TRUE(child->activeSelf());

  // A parent's activation counts for the child.
  parent->SetActive(true);
  // Activation runs the held-back callbacks at once, without waiting for a frame.
  EXPECT_EQ(j, (Journal{"p:Awake", "p:OnEnable"}));
  run.step();
  EXPECT_EQ(p->updates, 1);
  parent->SetActive(false);
  run.step();
  EXPECT_EQ(p->updates, 1);
  EXPECT_EQ(j.back(), "p:OnDisable");
}

TEST(Lifecycle, CreatedRunsEvenWhenTheComponentStartsDisabled) {
  Journal j;  // outlives the world, whose removal callbacks write to it
  World world;
  HeadlessRunner run(world);
  Probe* p;
  {
    // The scope holds Awake back, so the component is already disabled when it finally runs.
    auto scope = world.construction();
    p = world.CreateObject("o")->AddComponent<Probe>(&j);
    p->setEnabled(false);
  }
  // Awake depends on the object being active, not on the component being enabled. OnEnable and
  // Start do need it enabled.
  EXPECT_EQ(j, (Journal{"p:Awake"}));
  run.step();
  EXPECT_EQ(p->updates, 0);
  p->setEnabled(true);
  run.step();
  // Start comes late but still once, on the first frame after enabling. That frame's Update is not
  // in the journal because logUpdates was not set.
  EXPECT_EQ(j, (Journal{"p:Awake", "p:OnEnable", "p:Start"}));
}

// A builder fills fields before Awake sees them, as an authored scene would.
struct Configured : platform::Component {
  int value = 0;
  // Starts at -1 so that an Awake that has not run differs from one that saw the default 0.
  int seenInAwake = -1;
  void Awake() override { seenInAwake = value; }
};

TEST(Lifecycle, ConstructionScopeDefersAwakeUntilFieldsAreSet) {
  World world;
  Configured* c;
  {
    auto scope = world.construction();
    c = world.CreateObject("o")->AddComponent<Configured>();
    c->value = 7;
    EXPECT_EQ(c->seenInAwake, -1);
  }
  EXPECT_EQ(c->seenInAwake, 7);
}

struct Spawner : platform::Component {
  Journal* journal = nullptr;
  Probe* spawned = nullptr;
  void Update() override {
    // Spawns once; without this check each frame would add another object.
    if (spawned) return;
    spawned = world().CreateObject("late")->AddComponent<Probe>(journal, "late");
    spawned->logUpdates = true;
    journal->push_back("spawned");
  }
};

TEST(Lifecycle, ComponentCreatedDuringAFrameStartsOnTheNextOne) {
  Journal j;  // outlives the world, whose removal callbacks write to it
  World world;
  HeadlessRunner run(world);
  world.CreateObject("spawner")->AddComponent<Spawner>()->journal = &j;
  run.step();
  // The new component's Awake and OnEnable run inside AddComponent, so they come before "spawned".
  // It gets no Start or Update in the frame that created it.
  EXPECT_EQ(j, (Journal{"late:Awake", "late:OnEnable", "spawned"}));
  run.step();
  EXPECT_EQ(j, (Journal{"late:Awake", "late:OnEnable", "spawned", "late:Start", "late:Update"}));
}

TEST(Lifecycle, DestroyedObjectsAnswerUntilTheEndOfTheFrame) {
  Journal j;  // outlives the world, whose removal callbacks write to it
  World world;
  HeadlessRunner run(world);
  GameObject* o = world.CreateObject("doomed");
  GameObject* child = world.CreateObject("child", o);
  Probe* p = child->AddComponent<Probe>(&j);
  platform::Ref<GameObject> handle(o);
  platform::Ref<Probe> probe(p);
  world.Destroy(o);
  // After Destroy the object can still be found and used, so code later in the same frame does not
  // trip over it. Its child goes with it, which the checks after the step confirm.
  EXPECT_TRUE(handle);
  EXPECT_EQ(world.Find("child"), child);
  EXPECT_EQ(child->GetComponent<Probe>(), p);
  run.step();
  EXPECT_FALSE(handle);
  EXPECT_FALSE(probe);
  EXPECT_EQ(world.Find("child"), nullptr);
  EXPECT_EQ(world.objectCount(), 0u);
}

TEST(Lifecycle, DelayedDestroyWaitsGameTime) {
  World world;
  HeadlessRunner run(world);
  platform::Ref<GameObject> o(world.CreateObject("o"));
  world.Destroy(o.get(), 0.5f);
  // 0.45 seconds is short of the 0.5 asked for; the next 0.1 brings the total to 0.55 and past it.
  run.stepSeconds(0.45);
  EXPECT_TRUE(o);
  run.stepSeconds(0.1);
  EXPECT_FALSE(o);
}

struct Registered : platform::Component {
  void Awake() override {
    // The first instance to wake registers itself and later ones leave it in place.
    if (!world().registered<Registered>()) world().registerInstance(this);
  }
};

TEST(Lifecycle, RegistrationStopsCountingWhenItsObjectIsGone) {
  World world;
  HeadlessRunner run(world);
  GameObject* first = world.CreateObject("first");
  auto* a = first->AddComponent<Registered>();
  auto* b = world.CreateObject("second")->AddComponent<Registered>();
  EXPECT_EQ(world.registered<Registered>(), a);
  world.Destroy(first);
  run.step();
  // The second component is still alive but does not move up, since it tried to register only in
  // its Awake. The slot stays empty until a new instance wakes.
  EXPECT_EQ(world.registered<Registered>(), nullptr);
  auto* c = world.CreateObject("third")->AddComponent<Registered>();
  EXPECT_EQ(world.registered<Registered>(), c);
  (void)b;
}

// Each world keeps its own registrations: a newer world that comes and goes
// leaves the older one's intact, and neither sees the other's.
TEST(Lifecycle, ANewerWorldNeitherSeesNorOrphansTheOlderOnesRegistrations) {
  World older;
  auto* first = older.CreateObject("first")->AddComponent<Registered>();
  {
    World newer;
    EXPECT_EQ(newer.registered<Registered>(), nullptr);
    auto* second = newer.CreateObject("second")->AddComponent<Registered>();
    EXPECT_EQ(newer.registered<Registered>(), second);
    EXPECT_EQ(older.registered<Registered>(), first);
  }
  EXPECT_EQ(older.registered<Registered>(), first);
  HeadlessRunner run(older);
  // A frame after the newer world has gone shows that no delayed cleanup drops the older
  // registration.
  run.step();
  EXPECT_EQ(older.registered<Registered>(), first);
}

TEST(Lifecycle, FindSkipsInactiveObjectsAndUsesCreationOrder) {
  World world;
  GameObject* a = world.CreateObject("same");
  GameObject* b = world.CreateObject("same");
  a->tag = b->tag = "Draggable";
  EXPECT_EQ(world.Find("same"), a);
  a->SetActive(false);
  // With the first object inactive the search falls through to the next one created, by name and
  // by tag alike.
  EXPECT_EQ(world.Find("same"), b);
  EXPECT_EQ(world.FindWithTag("Draggable"), b);
  EXPECT_EQ(world.FindGameObjectsWithTag("Draggable").size(), 1u);
}

TEST(Lifecycle, TemplatesBuildWholeHierarchiesWithTheirValues) {
  World world;
  platform::ObjectTemplate tpl{"crate", [](World& w) {
                                 GameObject* root = w.CreateObject("crate");
                                 root->tag = "Hurdle";
                                 GameObject* lid = w.CreateObject("lid", root);
                                 lid->AddComponent<Configured>()->value = 3;
                                 return root;
                               }};
  GameObject* parent = world.CreateObject("container");
  // An offset of 10 on the parent tells the two Instantiate forms apart: the one with a position
  // places the copy at world x = 1, which is 9 to the left of the parent, while the other leaves
  // it at the parent's own x = 10.
  parent->transform().localPosition = {10, 0, 0};
  GameObject* a = world.Instantiate(tpl, {1, 2, 3}, platform::IdentityQuat(), parent);
  GameObject* b = world.Instantiate(tpl, parent);
  ASSERT_NE(a, b);
  EXPECT_EQ(a->parent(), parent);
  EXPECT_EQ(a->tag, "Hurdle");
  EXPECT_NEAR(a->transform().position().x, 1, 1e-5);  // placed in world space
  EXPECT_NEAR(b->transform().position().x, 10, 1e-5);
  auto* lid = a->child(0)->GetComponent<Configured>();
  ASSERT_NE(lid, nullptr);
  // The builder sets value after AddComponent, yet Awake saw 3 and not 0, so Instantiate holds
  // Awake back until the builder is done.
  EXPECT_EQ(lid->seenInAwake, 3);
  EXPECT_NE(lid, b->child(0)->GetComponent<Configured>());
}

struct Receiver : platform::Component {
  int hits = 0;
  void Hit() { ++hits; }
  const platform::NamedOperations* operations() const override {
    // The table is static because its address is returned; it is built on the first call and
    // shared by all receivers.
    static const auto table = platform::NamedOperations::of<Receiver>({{"Hit", &Receiver::Hit}});
    return &table;
  }
};

TEST(Lifecycle, SendMessageCallsEveryComponentThatHasTheOperation) {
  World world;
  GameObject* o = world.CreateObject("o");
  auto* r1 = o->AddComponent<Receiver>();
  auto* r2 = o->AddComponent<Receiver>();
  o->SendMessage("Hit");
  o->SendMessage("Nobody");  // no receiver required: silence
  EXPECT_EQ(r1->hits, 1);
  EXPECT_EQ(r2->hits, 1);
}

}  // namespace
