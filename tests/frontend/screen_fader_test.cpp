/*
 * Runs the screen fader in a world without a window, stepping time by hand and reading the image's
 * alpha, its enabled state and the callbacks. The first tests cover how the fader is built and how
 * a second one removes itself in favour of the registered one. The rest follow single fades and
 * then the combined cover, wait, act and clear sequence, including a scene load in the middle of
 * it. Fades advance only as the runner steps the world, so each check depends on the time stepped
 * before it.
 */
#include "frontend/screen_fader.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/headless_runner.h"
#include "platform/ui.h"
#include "platform/world.h"

using platform::GameObject;
using platform::Ref;

namespace {

constexpr const char* kFirstScene = "First";
constexpr const char* kSecondScene = "Second";

// The order of the members matters: they are initialised from top to bottom, and the runner and
// the fader both need the world, while the last two need the fader's object.
struct ScreenFaderTest : ::testing::Test {
  platform::World world;
  platform::HeadlessRunner run{world};
  GameObject* faderObject = CreateScreenFader(world);
  ScreenFader* fader = faderObject->GetComponent<ScreenFader>();
  platform::Image* image = faderObject->GetComponent<platform::Image>();

  float alpha() const { return image->color.a; }
};

TEST_F(ScreenFaderTest, BuildsABlackFullScreenFaderThatRegistersAndWaitsSwitchedOff) {
  EXPECT_EQ(ScreenFader::Instance(world), fader);
  EXPECT_EQ(fader->_image, image);
  EXPECT_FALSE(image->enabled());
  EXPECT_EQ(image->color.withAlpha(1), platform::Color::black());
  auto* rect = faderObject->GetComponent<platform::RectTransform>();
  ASSERT_NE(rect, nullptr);
  EXPECT_EQ(rect->anchorMin, (platform::Vec2{0, 0}));
  EXPECT_EQ(rect->anchorMax, (platform::Vec2{1, 1}));
  EXPECT_EQ(rect->sizeDelta, (platform::Vec2{0, 0}));
  ASSERT_NE(faderObject->parent(), nullptr);
  EXPECT_TRUE(faderObject->parent()->dontDestroyOnLoad());
}

TEST_F(ScreenFaderTest, ASecondFaderInANewSceneDestroysItsOwnParentAndTheFirstStays) {
  Ref<GameObject> secondParent;
  Ref<GameObject> secondSibling;
  world.scenes().registerScene(kFirstScene, [](platform::World&) {});
  // The second fader shares its canvas with a title, so the test can tell that the whole parent is
  // destroyed and not just the fader. A Ref turns false once its object is gone.
  world.scenes().registerScene(kSecondScene, [&](platform::World& w) {
    GameObject* canvas = w.CreateObject("SceneCanvas");
    secondSibling = w.CreateObject("Title", canvas);
    GameObject* second = w.CreateObject("Fader", canvas);
    second->AddComponent<platform::Image>();
    second->AddComponent<ScreenFader>();
    secondParent = canvas;
  });
  world.scenes().LoadScene(kSecondScene);
  run.step();
  // The duplicate is gone before the new scene's first frame.
  EXPECT_FALSE(secondParent);
  EXPECT_FALSE(secondSibling);
  EXPECT_EQ(ScreenFader::Instance(world), fader);

  // The first one survived the load and still fades.
  fader->FadeOut(0.5f);
  run.stepSeconds(0.5);
  EXPECT_FLOAT_EQ(alpha(), 0);
}

// One duplicate has a parent and the other has none. The first takes its parent with it, while the
// loose one can only destroy its own object.
TEST_F(ScreenFaderTest, ASecondFaderAtTheRootDestroysItsOwnObject) {
  Ref<GameObject> second = CreateScreenFader(world)->parent();
  Ref<GameObject> loose;
  {
    auto scope = world.construction();
    GameObject* o = world.CreateObject("LooseFader");
    o->AddComponent<platform::Image>();
    o->AddComponent<ScreenFader>();
    loose = o;
  }
  run.step();
  EXPECT_FALSE(second);
  EXPECT_FALSE(loose);
  EXPECT_EQ(ScreenFader::Instance(world), fader);
}

TEST_F(ScreenFaderTest, FadeOutClearsACoveredScreenInTwoSecondsAndSwitchesTheImageOff) {
  // The screen is covered first so that the fade under test starts from an opaque image.
  fader->FadeIn(0.1f);
  EXPECT_TRUE(image->raycastTarget) << "covering, it keeps presses from what it hides";
  run.stepSeconds(0.1);
  ASSERT_FLOAT_EQ(alpha(), 1);

  fader->FadeOut(2, {}, true);
  EXPECT_FLOAT_EQ(alpha(), 1);
  EXPECT_TRUE(image->enabled());
  // The scene it clears is there to be played: its buttons take presses at once.
  EXPECT_FALSE(image->raycastTarget);
  run.stepSeconds(1);
  EXPECT_GT(alpha(), 0);
  EXPECT_LT(alpha(), 1);
  EXPECT_TRUE(image->enabled());
  run.stepSeconds(1);
  EXPECT_FLOAT_EQ(alpha(), 0);
  EXPECT_FALSE(image->enabled());
}

// The image starts with alpha 0, yet 0.25 must show before any frame has run: the starting value
// comes from the call and not from the image. Red, green and blue stay as they were.
TEST_F(ScreenFaderTest, DoFadeStartsAtFromKeepsTheColourAndEndsOnce) {
  image->color = {0.2f, 0.4f, 0.6f, 0};
  int ends = 0;
  bool enabledAtEnd = true;
  fader->DoFade(
      0.25f, 0.75f, 0.5f,
      [&] {
        ++ends;
        enabledAtEnd = image->enabled();
      },
      true);
  EXPECT_FLOAT_EQ(alpha(), 0.25f);
  EXPECT_TRUE(image->enabled());
  run.stepSeconds(0.5);
  EXPECT_EQ(image->color, (platform::Color{0.2f, 0.4f, 0.6f, 0.75f}));
  // Running on for another second would reveal an end callback that fires more than once.
  run.stepSeconds(1);
  EXPECT_EQ(ends, 1);
  // Switched off before the caller hears of the end.
  EXPECT_FALSE(enabledAtEnd);
}

TEST_F(ScreenFaderTest, FadeInLeavesTheImageOnUnlessAsked) {
  int ends = 0;
  fader->FadeIn(1, [&] { ++ends; });
  run.stepSeconds(1);
  EXPECT_FLOAT_EQ(alpha(), 1);
  EXPECT_TRUE(image->enabled());
  EXPECT_EQ(ends, 1);
}

// With the time scale at 0, two seconds pass without moving a fade that lasts one. After the pause
// it still needs its full second, so no paused time was counted.
TEST_F(ScreenFaderTest, FadesStandStillWhileTheGameIsPaused) {
  fader->FadeOut(1, {}, true);
  world.time().timeScale = 0;
  run.stepSeconds(2);
  EXPECT_FLOAT_EQ(alpha(), 1);
  world.time().timeScale = 1;
  run.stepSeconds(1);
  EXPECT_FLOAT_EQ(alpha(), 0);
}

// Half of the 1 s fade covers the screen, 0.5 s is waited, and the other half clears it. The
// screen is therefore opaque at 0.5 s, the action runs at 1.0 s and the end comes at 1.5 s. The
// checks at 0.95 s and 1.4 s make sure that neither callback comes early.
TEST_F(ScreenFaderTest, FadeInOutCoversAtHalfTimeActsAtOneSecondAndClearsAtOneAndAHalf) {
  std::vector<double> actionTimes;
  std::vector<double> endTimes;
  fader->FadeInOut(
      1, 0.5f, [&] { actionTimes.push_back(world.time().time); },
      [&] { endTimes.push_back(world.time().time); });
  EXPECT_TRUE(image->enabled());
  run.stepSeconds(0.5);
  EXPECT_FLOAT_EQ(alpha(), 1);
  EXPECT_TRUE(image->enabled());
  run.stepSeconds(0.45);
  EXPECT_TRUE(actionTimes.empty());
  EXPECT_FLOAT_EQ(alpha(), 1);
  run.stepSeconds(0.05);
  ASSERT_EQ(actionTimes.size(), 1u);
  EXPECT_NEAR(actionTimes[0], 1.0, 1e-6);
  run.stepSeconds(0.45);
  EXPECT_GT(alpha(), 0);
  EXPECT_TRUE(endTimes.empty());
  run.stepSeconds(0.05);
  EXPECT_FLOAT_EQ(alpha(), 0);
  EXPECT_FALSE(image->enabled());
  ASSERT_EQ(endTimes.size(), 1u);
  EXPECT_NEAR(endTimes[0], 1.5, 1e-6);
  run.stepSeconds(1);
  EXPECT_EQ(actionTimes.size(), 1u);
  EXPECT_EQ(endTimes.size(), 1u);
}

TEST_F(ScreenFaderTest, FadeInOutCarriesOnThroughTheSceneLoadItsActionAsksFor) {
  Ref<GameObject> oldSceneObject = world.CreateObject("OldScene");
  world.scenes().registerScene(kSecondScene,
                               [](platform::World& w) { w.CreateObject("NewScene"); });
  bool ended = false;
  fader->FadeInOut(
      1, 0, [&] { world.scenes().LoadScene(kSecondScene); }, [&] { ended = true; });
  run.stepSeconds(1.1);
  EXPECT_FALSE(oldSceneObject);
  EXPECT_EQ(world.scenes().activeSceneName(), kSecondScene);
  EXPECT_TRUE(ended);
  EXPECT_FLOAT_EQ(alpha(), 0);
  EXPECT_FALSE(image->enabled());
}

}  // namespace
