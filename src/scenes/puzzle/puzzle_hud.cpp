#include "scenes/puzzle/puzzle_hud.h"

#include <string>

#include "platform/ui.h"
#include "platform/world.h"
#include "puzzle/gameplay_handler.h"
#include "puzzle_world/level_generation.h"
#include "scenes/puzzle/button_binding.h"
#include "scenes/puzzle/puzzle_panels.h"
#include "scenes/puzzle/ui_parts.h"

namespace {

using platform::Color;
using platform::GameObject;
using platform::Vec2;
using platform::World;
using ui_parts::kScreenH;
using ui_parts::kScreenW;

using ui_parts::ButtonWidget;
using ui_parts::Label;
using ui_parts::Panel;
using ui_parts::Widget;

// A popup with a close button that tells the controller it was closed.
GameObject* popup(World& world, GameObject* parent, const std::string& name,
                  GameplayHandler& controller) {
  GameObject* o = Panel(world, parent, name);
  GameObject* close = ButtonWidget(world, o, "CloseButton", {0, -300}, "OK");
  platform::Ref<GameplayHandler> gh(&controller);
  platform::Ref<GameObject> self(o);
  close->GetComponent<platform::Button>()->onClick.AddListener([gh, self] {
    if (gh && self) gh->CheckOnPopUpClosed(self.get());
  });
  return o;
}

// The HUD's places, reference pixels from the screen's centre. Two rows
// across the top and the power-ups at the bottom, 10 px clear of the edges
// and of each other, so that no widget (nor the label text that shrinks to
// fit it) covers another on the narrowest screen, 540 px wide.
constexpr float kEdge = 10;
constexpr float kGap = 10;
constexpr Vec2 kPauseSize{70, 70};
constexpr Vec2 kCoinsSize{70, 40};
constexpr Vec2 kRowButtonSize{200, 60};
constexpr Vec2 kMovesSize{100, 44};
constexpr float kTopRowY = kScreenH / 2 - kEdge - kPauseSize.y / 2;
constexpr float kSecondRowY = kTopRowY - kPauseSize.y / 2 - kGap - kRowButtonSize.y / 2;
constexpr float kLevelTextWidth = kScreenW - 2 * (kEdge + kPauseSize.x + kGap);
// Power-ups: 90 px buttons, 120 px apart.
constexpr float kPowerUpSize = 90;
constexpr float kPowerUpSpacing = 120;

void resize(GameObject* o, Vec2 size) {
  o->GetComponent<platform::RectTransform>()->sizeDelta = size;
}

// A caption spans its button and no more: the text shrinks to fit it.
GameObject* sized(GameObject* button, Vec2 size) {
  resize(button, size);
  resize(button->findChild("Label"), size - Vec2{8, 4});
  return button;
}

// A power-up button: pointer hand (child 0), count label, fill bar.
GameObject* powerUpButton(World& world, GameObject* hud, const std::string& name, float x,
                          platform::Ref<platform::Text>& count,
                          platform::Ref<platform::Image>* fill) {
  GameObject* b =
      Widget(world, hud, name, {x, -kScreenH / 2 + 90}, {kPowerUpSize, kPowerUpSize}, false);
  b->AddComponent<platform::Image>()->color = {0.2f, 0.6f, 0.95f, 1};
  b->AddComponent<platform::Button>();
  Widget(world, b, "Hand", {30, -40}, {60, 60}, false)->AddComponent<platform::Image>()->sprite =
      "hand";
  count = Label(world, b, "Count", {30, 30}, "0", 22);
  resize(&count->gameObject(), {30, 30});
  if (fill) {
    GameObject* bar = Widget(world, b, "FillBar", {0, -55}, {kPowerUpSize, 10});
    auto* image = bar->AddComponent<platform::Image>();
    image->color = {0.3f, 0.9f, 0.3f, 1};
    *fill = image;
  }
  return b;
}

// The HUD keeps clear of the banner's strip: it follows the shared
// safe-area mode, and each widget is pinned to the nearer edge, so the top
// rows stay at the top and the power-ups rise above a bottom banner.
void pinToEdges(GameObject* hud) {
  hud->AddComponent<platform::SafeAreaLayout>();
  for (GameObject* w : hud->children()) {
    auto* rect = w->GetComponent<platform::RectTransform>();
    const bool top = rect->anchoredPosition.y > 0;
    rect->anchorMin.y = rect->anchorMax.y = top ? 1.0f : 0.0f;
    rect->anchoredPosition.y += top ? -kScreenH / 2 : kScreenH / 2;
  }
}

void buildHud(World& world, GameObject* canvas, GameplayHandler& gh) {
  GameObject* hud = Widget(world, canvas, "HUD", {0, 0}, {kScreenW, kScreenH});
  gh.HUD = hud;
  const float sideX = kScreenW / 2 - kEdge;
  gh.levelText = Label(world, hud, "LevelText", {0, kTopRowY}, "", 34);
  resize(&gh.levelText->gameObject(), {kLevelTextWidth, kPauseSize.y});
  GameObject* moves = Widget(world, hud, "MovesCounter", {0, kSecondRowY}, kMovesSize, false);
  gh.movesText = Label(world, moves, "MovesText", {0, 0}, "0", 30);
  resize(&gh.movesText->gameObject(), kMovesSize);
  gh.availableCoins =
      Label(world, hud, "AvailableCoins", {sideX - kCoinsSize.x / 2, kTopRowY}, "0", 24);
  resize(&gh.availableCoins->gameObject(), kCoinsSize);
  const float rowButtonX = sideX - kRowButtonSize.x / 2;
  gh.inGameSkipLevelButton =
      sized(ButtonWidget(world, hud, "SkipLevelButton", {rowButtonX, kSecondRowY}, "SKIP", false),
            kRowButtonSize);
  button_binding::OnClick(gh.inGameSkipLevelButton.get(), gh,
                          &GameplayHandler::onSkipLevelShowClick);
  GameObject* pause =
      sized(ButtonWidget(world, hud, "PauseButton", {-sideX + kPauseSize.x / 2, kTopRowY}, "II"),
            kPauseSize);
  button_binding::OnClick(pause, gh, &GameplayHandler::PauseLevel);
  GameObject* challenges =
      sized(ButtonWidget(world, hud, "ChallengesButton", {-rowButtonX, kSecondRowY}, "CHALLENGES"),
            kRowButtonSize);
  button_binding::OnClick(challenges, gh, [](GameplayHandler& c) {
    if (c.challangeModePanel) c.challangeModePanel->SetActive(true);
  });
  gh.disableBarriersPowerUpBtn = powerUpButton(world, hud, "BarrierPowerUp", -kPowerUpSpacing,
                                               gh.disableBarriersCount, &gh.barriersFillBar);
  button_binding::OnClick(gh.disableBarriersPowerUpBtn.get(), gh,
                          &GameplayHandler::DisableBarriersPowerUp);
  gh.disableGranniesPowerUpBtn =
      powerUpButton(world, hud, "GrannyPowerUp", 0, gh.disableGranniesCount, &gh.granniesFillBar);
  button_binding::OnClick(gh.disableGranniesPowerUpBtn.get(), gh,
                          &GameplayHandler::DisableGranniesPowerUp);
  gh.hammerPowerUpBtn =
      powerUpButton(world, hud, "HammerPowerUp", kPowerUpSpacing, gh.hammerCount, nullptr);
  button_binding::OnClick(gh.hammerPowerUpBtn.get(), gh, &GameplayHandler::HammerPowerUp);
  pinToEdges(hud);
}

void buildLoadingScreen(World& world, GameObject* canvas, GameplayHandler& gh) {
  GameObject* loading = Panel(world, canvas, "LoadingScreen", true, {0.1f, 0.12f, 0.2f, 1});
  Label(world, loading, "LoadingText", {0, 0}, "LOADING...", 36);
  Label(world, loading, kLoadingErrorLabel, {0, -80}, "", 24, {1, 0.4f, 0.4f, 1})
      ->gameObject()
      .SetActive(false);
  gh.LoadingScreen = loading;
}

void buildStartPopups(World& world, GameObject* canvas, GameplayHandler& gh) {
  GameObject* boss = popup(world, canvas, "BossLevelPopup", gh);
  Label(world, boss, "Title", {0, 100}, "BOSS LEVEL", 40);
  gh.bossLevelPopup = boss;
  // Child 0: the text, child 1: the picture, filled by the challenge number.
  GameObject* intro = Panel(world, canvas, "ChallengeIntro");
  Label(world, intro, "Text", {0, 120}, "", 30);
  Widget(world, intro, "Picture", {0, -40}, {240, 160})->AddComponent<platform::Image>();
  GameObject* close = ButtonWidget(world, intro, "CloseButton", {0, -300}, "OK");
  platform::Ref<GameplayHandler> ghRef(&gh);
  platform::Ref<GameObject> introRef(intro);
  close->GetComponent<platform::Button>()->onClick.AddListener([ghRef, introRef] {
    if (ghRef && introRef) ghRef->CheckOnPopUpClosed(introRef.get());
  });
  gh.challangeModeTutorial = intro;
  gh.ambulance1Sprite = "ambulance";
  gh.policeSprite = "police_car";
  gh.ambulance2Sprite = "police_van";
  GameObject* granny = popup(world, canvas, "GrannyPanel", gh);
  gh.grannyText = Label(world, granny, "GrannyText", {0, 150}, "", 28);
  gh.grannyTextArr = {"WATCH OUT! PEDESTRIANS WALK THROUGH THIS LOT",
                      "WAIT UNTIL THE WAY IS CLEAR BEFORE YOU DRIVE",
                      "A VEHICLE STANDING IN FRONT OF A PEDESTRIAN STOPS THEM"};
  for (int i = 0; i < 3; ++i) {
    GameObject* picture =
        Widget(world, granny, "Picture" + std::to_string(i), {0, 0}, {200, 200}, false);
    picture->AddComponent<platform::Image>()->sprite = "granny" + std::to_string(i);
    gh.grannySpritesArr.emplace_back(picture);
  }
  gh.grannyPanel = granny;
}

}  // namespace

void BuildPuzzleHud(World& world, GameplayHandler& gh) {
  GameObject* canvas = Widget(world, nullptr, "Canvas", {0, 0}, {kScreenW, kScreenH});
  buildHud(world, canvas, gh);
  buildStartPopups(world, canvas, gh);
  BuildPuzzlePanels(world, canvas, gh);
  // Drawn last: over everything until the level is built.
  buildLoadingScreen(world, canvas, gh);
}
