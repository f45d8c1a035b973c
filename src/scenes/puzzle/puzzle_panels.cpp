#include "scenes/puzzle/puzzle_panels.h"

#include <string>

#include "ads/native_banner.h"
#include "platform/audio.h"
#include "platform/world.h"
#include "puzzle/delayed_counter.h"
#include "puzzle/gameplay_handler.h"
#include "puzzle/level_functionality.h"
#include "puzzle/puzzle_texts.h"
#include "puzzle/revive_controller.h"
#include "scenes/puzzle/button_binding.h"
#include "scenes/puzzle/ui_parts.h"

namespace {

using button_binding::OnClick;
using platform::GameObject;
using platform::World;
using ui_parts::ButtonWidget;
using ui_parts::Label;
using ui_parts::Panel;
using ui_parts::Widget;

// Real time between two steps of the count-up labels, seconds.
constexpr float kCountingDelay = 0.02f;
constexpr float kCountingDuration = 1;

std::vector<GameplayHandler::ObjectRef> emojis(World& world, GameObject* parent,
                                               const std::string& prefix) {
  std::vector<GameplayHandler::ObjectRef> list;
  for (int i = 0; i < 3; ++i) {
    GameObject* e = Widget(world, parent, prefix + std::to_string(i), {0, 220}, {160, 160}, false);
    e->AddComponent<platform::Image>()->sprite = prefix + std::to_string(i);
    list.emplace_back(e);
  }
  return list;
}

platform::Text* countingLabel(World& world, GameObject* parent, const std::string& name,
                              platform::Vec2 at) {
  platform::Text* label = Label(world, parent, name, at, "0", 30);
  auto* counter = label->gameObject().AddComponent<DelayedCounter>();
  counter->countingDelay = kCountingDelay;
  counter->countingDuration = kCountingDuration;
  label->gameObject().AddComponent<platform::Animator>();
  return label;
}

GameObject* buttonRow(World& world, GameObject* panel, const std::string& name) {
  return Widget(world, panel, name, {0, -200}, {500, 160}, false);
}

GameObject* button(World& world, GameObject* row, const std::string& name, platform::Vec2 at,
                   const std::string& caption, GameplayHandler& gh,
                   void (GameplayHandler::*operation)()) {
  GameObject* b = ButtonWidget(world, row, name, at, caption);
  OnClick(b, gh, operation);
  return b;
}

void buildComplete(World& world, GameObject* canvas, GameplayHandler& gh) {
  GameObject* p = Panel(world, canvas, "CompletePanel");
  gh.completePanel = p;
  Label(world, p, "Title", {0, 360}, "LEVEL COMPLETE", 40);
  gh.emojiesArr = emojis(world, p, "HappyEmoji");
  gh.commentText = Label(world, p, "CommentText", {0, 100}, "", 36);
  gh.commentsArr = {"SMOOTH PARKING, DRIVER!", "NOT A SCRATCH ON THEM!", "THE LOT IS CLEAR!"};
  gh.scoreText = countingLabel(world, p, "ScoreText", {0, 20});
  gh.totalCoins = countingLabel(world, p, "TotalCoins", {0, -40});
  gh.completeToastMsg = Label(world, p, "CompleteToast", {0, -380}, "", 22);
  gh.completeToastMsg->gameObject().SetActive(false);

  GameObject* level = buttonRow(world, p, "LevelCompleteBtns");
  button(world, level, "NextButton", {120, 40}, "NEXT", gh, &GameplayHandler::NextLevel);
  button(world, level, "ReplayButton", {-120, 40}, "REPLAY", gh,
         &GameplayHandler::RestartLevelOnCompletePanl);
  button(world, level, "HomeButton", {-120, -50}, "HOME", gh, &GameplayHandler::Home);
  button(world, level, "DoubleCoinsButton", {120, -50}, "2X COINS", gh,
         &GameplayHandler::onDoubleRewardBtn);
  gh.levelCompleteBtns = level;

  GameObject* game = buttonRow(world, p, "GameCompleteBtns");
  Label(world, game, "AllDone", {0, 110}, "ALL LEVELS CLEARED!", 28);
  button(world, game, "ReplayButton", {-120, 40}, "REPLAY", gh,
         &GameplayHandler::RestartLevelOnCompletePanl);
  button(world, game, "HomeButton", {120, 40}, "HOME", gh, &GameplayHandler::Home);
  button(world, game, "DoubleCoinsButton", {0, -50}, "2X COINS", gh,
         &GameplayHandler::onDoubleRewardBtn);
  gh.gameCompleteBtns = game;

  GameObject* challenge = buttonRow(world, p, "ChallangeCompleteBtns");
  button(world, challenge, "HomeButton", {-120, 40}, "HOME", gh, &GameplayHandler::Home);
  GameObject* more = ButtonWidget(world, challenge, "ChallengesButton", {120, 40}, "CHALLENGES");
  OnClick(more, gh, [](GameplayHandler& c) {
    if (c.challangeModePanel) c.challangeModePanel->SetActive(true);
  });
  button(world, challenge, "DoubleCoinsButton", {0, -50}, "2X COINS", gh,
         &GameplayHandler::onDoubleRewardBtn);
  gh.challangeCompleteBtns = challenge;
}

void buildFail(World& world, GameObject* canvas, GameplayHandler& gh) {
  GameObject* p = Panel(world, canvas, "FailPanel");
  gh.failPanel = p;
  Label(world, p, "Title", {0, 360}, "LEVEL FAILED", 40);
  gh.failEmojiesArr = emojis(world, p, "SadEmoji");
  gh.failCommentText = Label(world, p, "FailCommentText", {0, 100}, "", 36);
  gh.failCommentsArr = {"MIND THE PEDESTRIANS!", "EYES ON THE ROAD, DRIVER!",
                        "SO CLOSE! GIVE IT ANOTHER GO!"};
  gh.failTotalCoins = Label(world, p, "FailTotalCoins", {0, -40}, "0", 30);
  GameObject* level = buttonRow(world, p, "LevelFailButtons");
  button(world, level, "RetryButton", {-120, 40}, "RETRY", gh, &GameplayHandler::RestartLevel);
  button(world, level, "HomeButton", {120, 40}, "HOME", gh, &GameplayHandler::Home);
  gh.levelFailButtons = level;
  GameObject* challenge = buttonRow(world, p, "ChallangeFailBtns");
  button(world, challenge, "RetryButton", {-120, 40}, "RETRY", gh, &GameplayHandler::RestartLevel);
  button(world, challenge, "HomeButton", {120, 40}, "HOME", gh, &GameplayHandler::Home);
  gh.challangeFailBtns = challenge;
  GameObject* skip = ButtonWidget(world, p, "SkipLevelButton", {0, -300}, "SKIP LEVEL", false);
  OnClick(skip, gh, &GameplayHandler::onSkipLevelShowClick);
  gh.onfailScreenSkipLevelButton = skip;
  // The panel's own banner, requested each time the panel shows.
  GameObject* native = Widget(world, p, "FailNativeBanner", {0, -440}, {540, 80});
  auto* banner = native->AddComponent<NativeBanner>();
  banner->_BannerType = BannerTypeNative::Banner;
  banner->bannerPosition = platform::AdPosition::Bottom;
  gh.FailNativeBanner = native;
}

void buildChallenges(World& world, GameObject* canvas, GameplayHandler& gh) {
  GameObject* p = Panel(world, canvas, "ChallangeModePanel");
  gh.challangeModePanel = p;
  for (int n = 1; n <= puzzle_texts::kChallenges; ++n) {
    const float x = (n % 2 == 1) ? -130 : 130, y = 300 - ((n - 1) / 2) * 120.0f;
    GameObject* b = Widget(world, p, "Challenge" + std::to_string(n), {x, y}, {220, 100});
    b->AddComponent<platform::Image>()->color = {0.95f, 0.7f, 0.1f, 1};
    b->AddComponent<platform::Button>();
    // Children: price tag, cleared mark, title, lock.
    GameObject* price = Widget(world, b, "PriceTag", {0, -20}, {180, 30});
    Label(world, price, "Price", {0, 0}, "", 20);
    GameObject* cleared = Widget(world, b, "Cleared", {60, 20}, {180, 30}, false);
    Label(world, cleared, "Price", {0, 0}, "", 20);
    Label(world, b, "Title", {0, 20}, "CHALLENGE " + std::to_string(n), 20,
          platform::Color::black());
    Widget(world, b, "Lock", {0, 0}, {60, 60})->AddComponent<platform::Image>()->sprite = "lock";
    b->GetComponent<platform::Button>()->interactable = false;
    OnClick(b, gh, [n](GameplayHandler& c) { c.PlayChallangeLevel(n); });
    gh.challangeLevelsArr.emplace_back(b);
  }
  GameObject* close = ButtonWidget(world, p, "CloseButton", {0, -320}, "CLOSE");
  platform::Ref<GameObject> self(p);
  close->GetComponent<platform::Button>()->onClick.AddListener([self] {
    if (self) self->SetActive(false);
  });
  gh.challangeModeToast = Label(world, p, "ChallangeModeToast", {0, -400}, "", 22);
  gh.challangeModeToast->gameObject().SetActive(false);
}

// Declining an offer ends the attempt: no further offer, the failure panel
// with its retry and home buttons follows.
void decline(GameplayHandler& gh) {
  if (LevelFunctionality* level = gh._levelFunctionality.get()) level->flag = true;
  gh.LevelFail(true);
}

void buildRevive(World& world, GameObject* canvas, GameplayHandler& gh) {
  GameObject* revive = Panel(world, canvas, "RevivePanel");
  gh.revivePenal = revive;
  auto* controller = revive->AddComponent<ReviveController>();
  Label(world, revive, "Title", {0, 360}, "SECOND CHANCE?", 40);
  gh.snapshotOnHit = Widget(world, revive, "SnapshotOnHit", {0, 150}, {300, 300}, false);
  gh.snapshotOnHit->AddComponent<platform::Image>()->sprite = "snapshot";
  gh.reviveForMovesBtn = button(world, revive, "ReviveForMovesBtn", {0, -150}, "+5 MOVES", gh,
                                &GameplayHandler::onReviveForExtraMovesBtn);
  gh.reviveForMovesBtn->SetActive(false);
  GameObject* reset = ButtonWidget(world, revive, "ReviveToResetBtn", {0, -150}, "REVIVE", false);
  platform::Ref<ReviveController> ref(controller);
  reset->GetComponent<platform::Button>()->onClick.AddListener([ref] {
    if (ref) ref->ShowReward();
  });
  gh.reviveToResetBtn = reset;
  GameObject* no = ButtonWidget(world, revive, "NoThanksButton", {0, -260}, "NO THANKS");
  OnClick(no, gh, decline);
}

void buildBuyPanel(World& world, GameObject* canvas, GameplayHandler& gh) {
  GameObject* buy = Panel(world, canvas, "RewardedPanelForPowerUps");
  gh.rewardedPanelForPowerUps = buy;
  Label(world, buy, "Title", {0, 200}, "GET ONE MORE", 36);
  gh.coinsAmountForPowerUpsPurchase = Label(world, buy, "CoinsAmount", {0, 60}, "", 30);
  button(world, buy, "BuyButton", {0, -40}, "BUY", gh, &GameplayHandler::PurchasePowerUpWithCoins);
  button(world, buy, "VideoButton", {0, -130}, "WATCH VIDEO", gh,
         &GameplayHandler::onRewardForPowerUpsBtn);
  GameObject* close = ButtonWidget(world, buy, "CloseButton", {0, -220}, "CLOSE");
  platform::Ref<GameObject> self(buy);
  close->GetComponent<platform::Button>()->onClick.AddListener([self] {
    if (self) self->SetActive(false);
  });
  gh.powerupToast = Label(world, buy, "PowerupToast", {0, -380}, "", 22);
  gh.powerupToast->gameObject().SetActive(false);
}

GameObject* tutorialPanel(World& world, GameObject* canvas, const std::string& name,
                          const std::string& text) {
  // See-through and below the HUD button, so the button stays pressable.
  GameObject* p = Widget(world, canvas, name, {0, 0}, {ui_parts::kScreenW, 200}, false);
  p->AddComponent<platform::Image>()->color = {0, 0, 0, 0.5f};
  Label(world, p, "Text", {0, 0}, text, 26);
  return p;
}

void buildTutorialPanels(World& world, GameObject* canvas, GameplayHandler& gh) {
  gh.barrierTutorialPanel = tutorialPanel(world, canvas, "BarrierTutorialPanel",
                                          "TAP TO CLEAR THE BARRIERS FOR 6 SECONDS");
  gh.characterTutorialPanel = tutorialPanel(world, canvas, "CharacterTutorialPanel",
                                            "TAP TO HOLD THE PEDESTRIANS FOR 6 SECONDS");
  gh.hammerTutorialPanel =
      tutorialPanel(world, canvas, "HammerTutorialPanel", "TAP, THEN TOUCH A VEHICLE TO SMASH IT");
}

void buildPause(World& world, GameObject* canvas, GameplayHandler& gh) {
  GameObject* p = Panel(world, canvas, "PausePanel");
  Label(world, p, "Title", {0, 300}, "PAUSED", 40);
  button(world, p, "ResumeButton", {0, 80}, "RESUME", gh, &GameplayHandler::ResumeLevel);
  button(world, p, "RestartButton", {0, -20}, "RESTART", gh, &GameplayHandler::RestartLevel);
  button(world, p, "HomeButton", {0, -120}, "HOME", gh, &GameplayHandler::Home);
  gh.pausePanel = p;
}

void buildNewModePopup(World& world, GameObject* canvas, GameplayHandler& gh) {
  GameObject* p = Panel(world, canvas, "NewModePopup");
  Label(world, p, "Title", {0, 200}, "PARKING LOT MANAGER IS OPEN!", 30);
  button(world, p, "GoButton", {0, 0}, "PLAY NOW", gh, &GameplayHandler::GoToNewMode);
  GameObject* later = ButtonWidget(world, p, "LaterButton", {0, -100}, "LATER");
  platform::Ref<GameObject> self(p);
  later->GetComponent<platform::Button>()->onClick.AddListener([self] {
    if (self) self->SetActive(false);
  });
  gh.newModePopup_stay = p;
}

platform::AudioSource* sound(World& world, GameObject* parent, const char* name, const char* clip,
                             float seconds, bool loop) {
  GameObject* o = world.CreateObject(name, parent);
  auto* s = o->AddComponent<platform::AudioSource>();
  s->clip = {clip, seconds};
  s->loop = loop;
  s->playOnAwake = loop;
  return s;
}

}  // namespace

void BuildPuzzlePanels(World& world, GameObject* canvas, GameplayHandler& gh) {
  buildComplete(world, canvas, gh);
  buildFail(world, canvas, gh);
  buildChallenges(world, canvas, gh);
  buildRevive(world, canvas, gh);
  buildBuyPanel(world, canvas, gh);
  buildTutorialPanels(world, canvas, gh);
  buildPause(world, canvas, gh);
  buildNewModePopup(world, canvas, gh);
  // Over every panel: the skip and extra-moves offers tell of a missing
  // video from the HUD and the revive panel as well as from the failure panel.
  gh.failToastMsg = Label(world, canvas, "FailToast", {0, -380}, "", 22);
  gh.failToastMsg->gameObject().SetActive(false);
  gh.AdaptiveBannerPanel = Widget(world, canvas, "AdaptiveBannerPanel", {0, -440}, {540, 80});
  GameObject* sounds = world.CreateObject("Sounds", canvas);
  gh.WinSound = sound(world, sounds, "WinSound", "win", 2, false);
  gh.FailSound = sound(world, sounds, "FailSound", "fail", 2, false);
  gh.Bg = sound(world, sounds, "Bg", "background", 60, true);
}
