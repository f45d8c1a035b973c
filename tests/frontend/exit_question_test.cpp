// The player's own close on the screens without an exit dialog of their
// own: the consent dialog, the splash and the level map ask first; asked,
// a second back plays on and a second close quits.
#include "frontend/exit_question.h"

#include <gtest/gtest.h>

#include "front_fixture.h"
#include "frontend/gsf_level_selection.h"
#include "frontend/scene_names.h"

namespace {

using Back = platform::Application::BackRequest;
using front_testing::FrontFixture;
using front_testing::Launch;

class ExitQuestions : public FrontFixture {
 protected:
  static void request(Launch& l, Back r) {
    l.world.app().backRequest = r;
    l.run.step();
  }
  static ExitQuestion& question(Launch& l) { return *l.world.FindObjectOfType<ExitQuestion>(); }
};

TEST_F(ExitQuestions, OnTheConsentDialogBackOrCloseAskAndTheDialogWaitsBehind) {
  for (Back first : {Back::Key, Back::CloseWindow}) {
    auto l = launch(scene_names::kConsent);
    l->run.stepSeconds(0.6);
    request(*l, first);
    ASSERT_TRUE(question(*l).asking());
    request(*l, Back::Key);
    EXPECT_FALSE(question(*l).asking());
    EXPECT_TRUE(l->world.Find("ConsentDialog")->activeSelf()) << "nothing was answered";
    EXPECT_EQ(l->world.scenes().activeSceneName(), scene_names::kConsent);
    request(*l, Back::CloseWindow);
    click(l->world.Find("ExitQuestion")->findChild("Card/ExitButton"));
    EXPECT_TRUE(l->world.app().quitRequested);
  }
}

TEST_F(ExitQuestions, TheSplashWaitsWhileItAsks) {
  auto l = launch(scene_names::kSplash);
  l->run.stepSeconds(1);
  request(*l, Back::CloseWindow);
  ASSERT_TRUE(question(*l).asking());
  l->run.stepSeconds(5);
  EXPECT_EQ(l->world.scenes().activeSceneName(), scene_names::kSplash);
  EXPECT_FALSE(l->world.app().quitRequested);
  request(*l, Back::Key);
  EXPECT_FALSE(question(*l).asking());
  l->run.stepSeconds(3);
  EXPECT_EQ(l->world.scenes().activeSceneName(), scene_names::kMainMenu);
}

TEST_F(ExitQuestions, AQuestionAskedWhileTheNextSceneLoadsGoesWithItsScene) {
  // The map's load of the menu is under way when the close asks: the menu
  // that follows is not left with the question's time stopped.
  auto l = launch(scene_names::kLevelSelection);
  l->run.stepSeconds(1);
  l->world.FindObjectOfType<GSF_LevelSelection>()->Back();
  request(*l, Back::CloseWindow);
  ASSERT_TRUE(question(*l).asking());
  l->run.stepSeconds(1);
  EXPECT_EQ(l->world.scenes().activeSceneName(), scene_names::kMainMenu);
  EXPECT_FALSE(l->world.time().held());
  const double before = l->world.time().time;
  l->run.stepSeconds(1);
  EXPECT_GT(l->world.time().time, before + 0.5);
}

TEST_F(ExitQuestions, OnTheLevelMapBackGoesToTheMenuAndTheCloseAsks) {
  auto l = launch(scene_names::kLevelSelection);
  l->run.stepSeconds(1);
  request(*l, Back::CloseWindow);
  ASSERT_TRUE(question(*l).asking());
  request(*l, Back::Key);
  EXPECT_FALSE(question(*l).asking());
  l->run.stepSeconds(0.5);
  EXPECT_EQ(l->world.scenes().activeSceneName(), scene_names::kLevelSelection);
  request(*l, Back::Key);
  l->run.stepSeconds(2);
  EXPECT_EQ(l->world.scenes().activeSceneName(), scene_names::kMainMenu);
}

}  // namespace
