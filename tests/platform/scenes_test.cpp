/*
 * Checks what a scene change does to a running world: when it takes effect, what it removes and
 * what survives it. Each test starts in scene A, whose object keeps a coroutine, a delayed call
 * and a tween going, and then asks for another load. The request only takes hold when a frame is
 * stepped, so the tests look at the world both before and after the step. The journal shared with
 * the probes shows the order of callbacks between the two scenes.
 */
#include <gtest/gtest.h>

#include "platform/headless_runner.h"
#include "platform/ui.h"
#include "platform/world.h"
#include "probe.h"

using namespace platform;
using testing_support::Journal;
using testing_support::Probe;

namespace {

// Leaves work pending that would outlast its scene: a loop that never ends by itself and a call
// ten seconds away.
struct Busy : Component {
  int ticks = 0;
  int calls = 0;
  void Start() override {
    StartCoroutine(Loop());
    Invoke("Call", 10);
  }
  Sequence Loop() {
    for (;;) {
      co_await NextFrame{};
      ++ticks;
    }
  }
  void Call() { ++calls; }
  // Invoke is given only a name, and this table ties that name to the member function.
  const NamedOperations* operations() const override {
    static const auto t = NamedOperations::of<Busy>({{"Call", &Busy::Call}});
    return &t;
  }
};

struct ScenesTest : ::testing::Test {
  Journal journal;  // outlives the world
  World world;
  HeadlessRunner run{world};
  int builtA = 0, builtB = 0;
  void SetUp() override {
    world.scenes().registerScene("A", [this](World& w) {
      ++builtA;
      GameObject* o = w.CreateObject("a-object");
      o->AddComponent<Probe>(&journal, "a");
      o->AddComponent<Busy>();
      DOLocalMove(o->transform(), {5, 0, 0}, 10);
    });
    world.scenes().registerScene("B", [this](World& w) {
      ++builtB;
      w.CreateObject("b-object")->AddComponent<Probe>(&journal, "b");
    });
    // Scene A is built directly, without a load request, and one step then lets Start launch the
    // loop and the delayed call.
    world.scenes().buildNow(world, "A");
    run.step();
  }
};

TEST_F(ScenesTest, LoadTakesEffectAtTheEndOfTheFrame) {
  GameObject* survivor = world.CreateObject("survivor");
  world.DontDestroyOnLoad(survivor);
  // Drops what building scene A wrote, so the comparison below holds the callbacks of the change
  // alone.
  journal.clear();
  world.scenes().LoadScene("B");
  EXPECT_NE(world.Find("a-object"), nullptr);
  run.step();
  EXPECT_EQ(world.Find("a-object"), nullptr);
  EXPECT_NE(world.Find("b-object"), nullptr);
  EXPECT_EQ(world.Find("survivor"), survivor);
  EXPECT_EQ(world.scenes().activeSceneName(), "B");
  // The old scene's removal callbacks run before the new scene is built.
  EXPECT_EQ(journal, (Journal{"a:OnDisable", "a:OnDestroy", "b:Awake", "b:OnEnable"}));
}

TEST_F(ScenesTest, UnloadingStopsSequencesDelayedCallsAndTweens) {
  // Three frames are far short of the ten seconds of the tween and the delayed call, so both are
  // still pending when the load is asked for.
  run.step(3);
  EXPECT_GT(world.sequences().runningCount(), 0u);
  EXPECT_EQ(world.tweens().activeCount(), 1u);
  world.scenes().LoadScene("B");
  run.step();
  EXPECT_EQ(world.sequences().runningCount(), 0u);
  EXPECT_EQ(world.tweens().activeCount(), 0u);
  EXPECT_FALSE(world.delayedCalls().pending(nullptr));
  run.stepSeconds(11);  // the old delayed call never fires (it would crash on a dead owner)
}

TEST_F(ScenesTest, AsyncLoadReportsProgressAndHoldsAtNinetyPercent) {
  auto op = world.scenes().LoadSceneAsync("B");
  op->allowSceneActivation = false;
  EXPECT_FLOAT_EQ(op->progress(), 0);
  run.step();
  EXPECT_GT(op->progress(), 0);
  EXPECT_LT(op->progress(), 0.9f);
  // However many frames pass, a held load stops at 0.9 and leaves the old scene in place; scene B
  // is not even built until activation is allowed.
  run.step(20);
  EXPECT_FLOAT_EQ(op->progress(), 0.9f);
  EXPECT_FALSE(op->isDone());
  EXPECT_EQ(builtB, 0);
  EXPECT_NE(world.Find("a-object"), nullptr);
  op->allowSceneActivation = true;
  run.step();
  EXPECT_TRUE(op->isDone());
  EXPECT_FLOAT_EQ(op->progress(), 1);
  EXPECT_EQ(builtB, 1);
  EXPECT_EQ(world.Find("a-object"), nullptr);
}

TEST_F(ScenesTest, ReloadingTheSameSceneBuildsItAfresh) {
  GameObject* before = world.Find("a-object");
  world.scenes().LoadScene("A");
  run.step();
  EXPECT_EQ(builtA, 2);
  EXPECT_NE(world.Find("a-object"), nullptr);
  // A count of one shows that the old object is gone and not merely joined by its namesake.
  EXPECT_EQ(world.objectCount(), 1u);
  (void)before;
}

TEST_F(ScenesTest, UnknownSceneIsRefusedAndTheCurrentOneStays) {
  world.scenes().LoadScene("Nowhere");
  run.step();
  EXPECT_EQ(world.scenes().activeSceneName(), "A");
  EXPECT_NE(world.Find("a-object"), nullptr);
}

}  // namespace
