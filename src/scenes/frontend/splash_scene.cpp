// The splash screen: the title, a car on the road and the progress bar.
#include "ads/ad_free_screen.h"
#include "frontend/gsf_splash_screen.h"
#include "platform/world.h"
#include "scenes/frontend/backdrop.h"
#include "scenes/frontend/exit_question_panel.h"
#include "scenes/frontend/front_texts.h"
#include "scenes/frontend/frontend_scenes.h"
#include "scenes/frontend/menu_widgets.h"

using namespace menu_widgets;

namespace {
constexpr Vec2 kBarSize{400, 28};
// Length of the splash, seconds.
constexpr float kSplashSeconds = 3;
}  // namespace

void BuildSplashScene(World& world) {
  auto scope = world.construction();
  GameObject* root = BuildBackdrop(world, "SplashCanvas");
  BuildTitle(world, root, 200, 1.2f);
  GameObject* track =
      Card(world, root, "BarTrack", {0, -160}, kBarSize + Vec2{12, 12}, {0.05f, 0.07f, 0.15f, 1});
  GameObject* fill = Card(world, track, "Fill", {0, 0}, kBarSize, kSun);
  Caption(world, root, "LoadingText", {0, -215}, {400, 40}, front_texts::kLoading, 24, kWhite);
  KeepClearOfTopBanner(root, {root->findChild("Title"), root->findChild("Subtitle"), track,
                              root->findChild("LoadingText")});
  GameObject* splashObject = world.CreateObject("GSF_SplashScreen");
  // No full-screen ad over the bar; the splash lets them in once it is full.
  splashObject->AddComponent<AdFreeScreen>();
  auto* splash = splashObject->AddComponent<GSF_SplashScreen>();
  splash->NextScene = Scenes::MainMenu;
  splash->WaitTime = kSplashSeconds;
  splash->fillBar = fill->GetComponent<platform::Image>();
  splash->fillBar->fillAmount = 0;
  BuildExitQuestion(world);
}
