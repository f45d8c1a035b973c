#include "scenes/puzzle/puzzle_panels.h"

#include <string>

#include "platform/audio.h"
#include "platform/world.h"
#include "puzzle/gameplay_handler.h"
#include "scenes/puzzle/ui_parts.h"

namespace {

using platform::GameObject;
using platform::World;
using ui_parts::ButtonWidget;
using ui_parts::Label;
using ui_parts::Panel;
using ui_parts::Widget;

constexpr int kChallenges = 10;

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

void buildComplete(World& world, GameObject* canvas, GameplayHandler& gh) {
  GameObject* p = Panel(world, canvas, "CompletePanel");
  gh.completePanel = p;
  gh.emojiesArr = emojis(world, p, "HappyEmoji");
  gh.commentText = Label(world, p, "CommentText", {0, 100}, "", 36);
  gh.commentsArr = {"AWESOME!", "GREAT PARKING!", "WELL DONE!"};
  gh.scoreText = Label(world, p, "ScoreText", {0, 20}, "0", 30);
  gh.totalCoins = Label(world, p, "TotalCoins", {0, -40}, "0", 30);
  gh.completeToastMsg = Label(world, p, "CompleteToast", {0, -380}, "", 22);
  gh.levelCompleteBtns = Widget(world, p, "LevelCompleteBtns", {0, -200}, {500, 100}, false);
  gh.gameCompleteBtns = Widget(world, p, "GameCompleteBtns", {0, -200}, {500, 100}, false);
  gh.challangeCompleteBtns =
      Widget(world, p, "ChallangeCompleteBtns", {0, -200}, {500, 100}, false);
}

void buildFail(World& world, GameObject* canvas, GameplayHandler& gh) {
  GameObject* p = Panel(world, canvas, "FailPanel");
  gh.failPanel = p;
  gh.failEmojiesArr = emojis(world, p, "SadEmoji");
  gh.failCommentText = Label(world, p, "FailCommentText", {0, 100}, "", 36);
  gh.failCommentsArr = {"OOPS!", "WATCH OUT!", "TRY AGAIN!"};
  gh.failTotalCoins = Label(world, p, "FailTotalCoins", {0, -40}, "0", 30);
  gh.failToastMsg = Label(world, p, "FailToast", {0, -380}, "", 22);
  gh.levelFailButtons = Widget(world, p, "LevelFailButtons", {0, -200}, {500, 100}, false);
  gh.challangeFailBtns = Widget(world, p, "ChallangeFailBtns", {0, -200}, {500, 100}, false);
  gh.onfailScreenSkipLevelButton =
      ButtonWidget(world, p, "SkipLevelButton", {0, -300}, "SKIP", false);
  gh.FailNativeBanner = Widget(world, p, "FailNativeBanner", {0, -440}, {540, 80}, false);
}

void buildChallenges(World& world, GameObject* canvas, GameplayHandler& gh) {
  GameObject* p = Panel(world, canvas, "ChallangeModePanel");
  gh.challangeModePanel = p;
  for (int n = 1; n <= kChallenges; ++n) {
    const float x = (n % 2 == 1) ? -130 : 130, y = 300 - ((n - 1) / 2) * 120.0f;
    GameObject* b = ButtonWidget(world, p, "Challenge" + std::to_string(n), {x, y}, "");
    // Children: price tag, cleared mark, title, lock.
    GameObject* price = Widget(world, b, "PriceTag", {0, -20}, {180, 30});
    Label(world, price, "Price", {0, 0}, "", 20);
    GameObject* cleared = Widget(world, b, "Cleared", {60, 20}, {180, 30}, false);
    Label(world, cleared, "Price", {0, 0}, "", 20);
    Label(world, b, "Title", {0, 20}, "CHALLENGE " + std::to_string(n), 20,
          platform::Color::black());
    Widget(world, b, "Lock", {0, 0}, {60, 60})->AddComponent<platform::Image>()->sprite = "lock";
    b->GetComponent<platform::Button>()->interactable = false;
    gh.challangeLevelsArr.emplace_back(b);
  }
  gh.challangeModeToast = Label(world, p, "ChallangeModeToast", {0, -400}, "", 22);
}

void buildOffers(World& world, GameObject* canvas, GameplayHandler& gh) {
  GameObject* revive = Panel(world, canvas, "RevivePanel");
  gh.revivePenal = revive;
  gh.snapshotOnHit = Widget(world, revive, "SnapshotOnHit", {0, 150}, {300, 300}, false);
  gh.snapshotOnHit->AddComponent<platform::Image>()->sprite = "snapshot";
  gh.reviveForMovesBtn =
      ButtonWidget(world, revive, "ReviveForMovesBtn", {0, -150}, "+5 MOVES", false);
  gh.reviveToResetBtn = ButtonWidget(world, revive, "ReviveToResetBtn", {0, -150}, "REVIVE", false);
  GameObject* buy = Panel(world, canvas, "RewardedPanelForPowerUps");
  gh.rewardedPanelForPowerUps = buy;
  gh.coinsAmountForPowerUpsPurchase = Label(world, buy, "CoinsAmount", {0, 0}, "", 30);
  gh.powerupToast = Label(world, buy, "PowerupToast", {0, -380}, "", 22);
  gh.barrierTutorialPanel = Panel(world, canvas, "BarrierTutorialPanel");
  gh.characterTutorialPanel = Panel(world, canvas, "CharacterTutorialPanel");
  gh.hammerTutorialPanel = Panel(world, canvas, "HammerTutorialPanel");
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
  buildOffers(world, canvas, gh);
  gh.pausePanel = Panel(world, canvas, "PausePanel");
  gh.newModePopup_stay = Panel(world, canvas, "NewModePopup");
  gh.AdaptiveBannerPanel = Widget(world, canvas, "AdaptiveBannerPanel", {0, -440}, {540, 80});
  GameObject* sounds = world.CreateObject("Sounds", canvas);
  gh.WinSound = sound(world, sounds, "WinSound", "win", 2, false);
  gh.FailSound = sound(world, sounds, "FailSound", "fail", 2, false);
  gh.Bg = sound(world, sounds, "Bg", "background", 60, true);
}
