#include "scenes/puzzle/puzzle_panels.h"

#include <string>

#include "ads/native_banner.h"
#include "content/icon_glyphs.h"
#include "frontend/helper.h"
#include "platform/audio.h"
#include "platform/world.h"
#include "puzzle/delayed_counter.h"
#include "puzzle/gameplay_handler.h"
#include "puzzle/level_functionality.h"
#include "puzzle/puzzle_texts.h"
#include "puzzle/revive_controller.h"
#include "scenes/puzzle/button_binding.h"
#include "scenes/puzzle/coin_flight.h"
#include "scenes/puzzle/delayed_appearance.h"
#include "scenes/puzzle/slide_in.h"
#include "scenes/puzzle/ui_parts.h"

namespace {

namespace icons = icon_glyphs;
using button_binding::OnClick;
using platform::Color;
using platform::GameObject;
using platform::Vec2;
using platform::World;
using ui_parts::ButtonWidget;
using ui_parts::Card;
using ui_parts::Icon;
using ui_parts::kCardAt;
using ui_parts::kCardSize;
using ui_parts::kInkColor;
using ui_parts::Panel;
using ui_parts::SizedLabel;
using ui_parts::Title;
using ui_parts::Tone;
using ui_parts::Widget;

// Real time between two steps of the count-up labels, seconds.
constexpr float kCountingDelay = 0.02f;
constexpr float kCountingDuration = 1;
// The card's content width, reference pixels.
constexpr float kContentW = kCardSize.x - 40;
// The comments' size, on the completion and the failure panels alike.
constexpr int kCommentText = 26;
// The button rows of the outcome panels: where they stand on the card.
constexpr Vec2 kRowAt{0, -220};
// Centred at y -220, the row reaches from -335 to -105 on the panel, below the amounts.
constexpr Vec2 kRowSize{kContentW, 230};
// Within a row: the wide button on top, two beside each other, one below.
constexpr Vec2 kTopInRow{0, 76};
// The half buttons are 200 px wide, so at -110 and 110 they leave a 20 px gap between them.
constexpr Vec2 kLeftInRow{-110, 0};
constexpr Vec2 kRightInRow{110, 0};
constexpr Vec2 kBottomInRow{0, -76};
constexpr Vec2 kHalfButton{200, 56};
constexpr Vec2 kWide = ui_parts::kWideButtonSize;

std::vector<GameplayHandler::ObjectRef> emojis(World& world, GameObject* parent,
                                               const std::string& prefix, Vec2 at = {0, 155},
                                               Vec2 size = {130, 130}) {
  std::vector<GameplayHandler::ObjectRef> list;
  for (int i = 0; i < 3; ++i) {
    GameObject* e = Widget(world, parent, prefix + std::to_string(i), at, size, false);
    e->AddComponent<platform::Image>()->sprite = prefix + std::to_string(i);
    list.emplace_back(e);
  }
  return list;
}

// A labelled amount on the card: caption at the left, a coin, the number.
platform::Text* amountRow(World& world, GameObject* panel, const std::string& name, float y,
                          const std::string& caption, bool counting) {
  // The row is named after the value with "Row" added, and buildComplete finds the coins by that
  // path. Renaming the row or its "Coin" child breaks the lookup there.
  GameObject* row = Widget(world, panel, name + "Row", {0, y}, {kContentW, 44});
  SizedLabel(world, row, "Caption", {-100, 0}, {200, 40}, caption, ui_parts::kBodyText, kInkColor)
      ->alignment = platform::Text::Align::Right;
  Icon(world, row, "Coin", {30, 0}, icons::kCoin, 40, {0.95f, 0.66f, 0.05f, 1});
  platform::Text* value =
      SizedLabel(world, row, name, {120, 0}, {130, 40}, "0", ui_parts::kHeadingText, kInkColor);
  // The caption ends at x 0, the coin covers 10 to 50 and the number's box starts at 55. Aligning
  // the number to the left keeps it next to the coin however many digits it has.
  value->alignment = platform::Text::Align::Left;
  if (counting) {
    // The counter and the animator go on the number's own object, not on the row. Amounts that do
    // not count get neither and simply show the text they are given.
    auto* counter = value->gameObject().AddComponent<DelayedCounter>();
    counter->countingDelay = kCountingDelay;
    counter->countingDuration = kCountingDuration;
    value->gameObject().AddComponent<platform::Animator>();
  }
  return value;
}

// The picture of the moves run out: the swipe, a big 0 and "MOVES LEFT",
// as the HUD's counter reads.
GameObject* movesPicture(World& world, GameObject* parent, const std::string& name, Vec2 at,
                         Vec2 size) {
  GameObject* box = Widget(world, parent, name, at, size, false);
  box->AddComponent<platform::Image>()->color = ui_parts::ToneColor(Tone::Hud);
  Icon(world, box, "Swipe", {-size.x * 0.26f, 0}, icons::kSwipe, size.y * 0.55f,
       {0.96f, 0.45f, 0.12f, 1});
  SizedLabel(world, box, "MovesLeft", {size.x * 0.2f, size.y * 0.1f},
             {size.x * 0.45f, size.y * 0.55f}, "0", 2 * ui_parts::kTitleText);
  SizedLabel(world, box, "MovesCaption", {size.x * 0.2f, -size.y * 0.3f},
             {size.x * 0.5f, size.y * 0.2f}, "MOVES LEFT", ui_parts::kSmallText,
             {1, 0.85f, 0.4f, 1});
  return box;
}

GameObject* buttonRow(World& world, GameObject* panel, const std::string& name) {
  // Every row of a panel gets the same place and size, so the rows are alternatives: showing two
  // at once would put their buttons on top of each other.
  return Widget(world, panel, name, kRowAt, kRowSize, false);
}

GameObject* button(World& world, GameObject* row, const std::string& name, Vec2 at,
                   const std::string& caption, GameplayHandler& gh,
                   void (GameplayHandler::*operation)(), Tone tone = Tone::Primary,
                   Vec2 size = kHalfButton, const icons::Glyph* icon = nullptr) {
  // This helper takes only handler operations without arguments. Buttons that need a free
  // function, a lambda or another target are made with ButtonWidget and bound separately.
  GameObject* b = ButtonWidget(world, row, name, at, caption, true, tone, size, icon);
  OnClick(b, gh, operation);
  return b;
}

GameObject* doubleCoins(World& world, GameObject* row, GameplayHandler& gh) {
  GameObject* b = button(world, row, "DoubleCoinsButton", kBottomInRow, "2X COINS", gh,
                         &GameplayHandler::onDoubleRewardBtn, Tone::Video, kWide, &icons::kVideo);
  gh.doubleRewardBtns.emplace_back(b);
  return b;
}

// The win's stars against the level's minimum, over the emoji: each an empty
// star with the earned one (child 0) over it.
std::vector<GameplayHandler::ObjectRef> stars(World& world, GameObject* panel) {
  std::vector<GameplayHandler::ObjectRef> list;
  for (int i = 0; i < 3; ++i) {
    const float x = (i - 1) * 58.0f;
    // The middle star stands a little higher, like a podium.
    const float y = i == 1 ? 202 : 196;
    GameObject* star = Widget(world, panel, "Star" + std::to_string(i), {x, y}, {50, 50}, false);
    Icon(world, star, "Earned", {0, 0}, icons::kStar, 56, ui_parts::kCoinColor)
        ->gameObject()
        .SetActive(false);
    Icon(world, star, "Empty", {0, 0}, icons::kStarOutline, 56, {0.7f, 0.62f, 0.45f, 1});
    list.emplace_back(star);
  }
  return list;
}

void openChallenges(GameplayHandler& c) {
  // The panel is read at the time of the click, because the complete panel is built before the
  // challenge panel and the field is not yet set then.
  if (c.challangeModePanel) c.challangeModePanel->SetActive(true);
}

void buildComplete(World& world, GameObject* canvas, GameplayHandler& gh) {
  GameObject* p = Panel(world, canvas, "CompletePanel");
  gh.completePanel = p;
  Card(world, p);
  Title(world, p, "LEVEL COMPLETE");
  // A smaller emoji than the failure's, leaving room for the stars above it.
  gh.emojiesArr = emojis(world, p, "HappyEmoji", {0, 128}, {90, 90});
  gh.completeStars = stars(world, p);
  // At one size whichever comment it is: the longest, "SMOOTH PARKING,
  // DRIVER!" (411 px at 26 px), fits the box, so none is shrunk to fit.
  gh.commentText = SizedLabel(world, p, "CommentText", {0, 62}, {kContentW, 44}, "", kCommentText,
                              {0.96f, 0.45f, 0.12f, 1});
  gh.commentsArr = {"SMOOTH PARKING, DRIVER!", "NOT A SCRATCH ON THEM!", "THE LOT IS CLEAR!"};
  // The reward of the level, then the player's coins with it.
  gh.scoreText = amountRow(world, p, "ScoreText", 8, "REWARD", true);
  gh.totalCoins = amountRow(world, p, "TotalCoins", -42, "YOUR COINS", true);
  gh.completeToastMsg = ui_parts::Toast(world, p, "CompleteToast", {0, -352});

  GameObject* level = buttonRow(world, p, "LevelCompleteBtns");
  button(world, level, "NextButton", kTopInRow, "NEXT", gh, &GameplayHandler::NextLevel,
         Tone::Primary, kWide, &icons::kNext);
  button(world, level, "ReplayButton", kLeftInRow, "REPLAY", gh,
         &GameplayHandler::RestartLevelOnCompletePanl, Tone::Secondary, kHalfButton,
         &icons::kReplay);
  button(world, level, "HomeButton", kRightInRow, "HOME", gh, &GameplayHandler::Home, Tone::Neutral,
         kHalfButton, &icons::kHome);
  doubleCoins(world, level, gh);
  gh.levelCompleteBtns = level;

  GameObject* game = buttonRow(world, p, "GameCompleteBtns");
  SizedLabel(world, game, "AllDone", kTopInRow, {kContentW, 56}, "ALL LEVELS CLEARED!",
             ui_parts::kHeadingText, kInkColor);
  button(world, game, "ReplayButton", kLeftInRow, "REPLAY", gh,
         &GameplayHandler::RestartLevelOnCompletePanl, Tone::Secondary, kHalfButton,
         &icons::kReplay);
  button(world, game, "HomeButton", kRightInRow, "HOME", gh, &GameplayHandler::Home, Tone::Neutral,
         kHalfButton, &icons::kHome);
  doubleCoins(world, game, gh);
  gh.gameCompleteBtns = game;

  GameObject* challenge = buttonRow(world, p, "ChallangeCompleteBtns");
  GameObject* more = ButtonWidget(world, challenge, "ChallengesButton", kTopInRow, "CHALLENGES",
                                  true, Tone::Primary, kWide, &icons::kTrophy);
  OnClick(more, gh, openChallenges);
  button(world, challenge, "HomeButton", {0, 0}, "HOME", gh, &GameplayHandler::Home, Tone::Neutral,
         kHalfButton, &icons::kHome);
  doubleCoins(world, challenge, gh);
  gh.challangeCompleteBtns = challenge;

  // The coins of the reward fly into the total; the panel rises into place.
  GameObject* flight = Widget(world, p, "CoinFlight", {0, 0}, kCardSize);
  auto* coins = flight->AddComponent<CoinFlight>();
  coins->from = p->findChild("ScoreTextRow/Coin");
  coins->to = p->findChild("TotalCoinsRow/Coin");
  p->AddComponent<SlideIn>();
}

void buildFail(World& world, GameObject* canvas, GameplayHandler& gh) {
  GameObject* p = Panel(world, canvas, "FailPanel");
  gh.failPanel = p;
  Card(world, p);
  Title(world, p, "LEVEL FAILED");
  // What failed: its picture (the hit as the pedestrian's camera saw it, or
  // the moves run out) with a sad face beside it, and its words.
  const Vec2 pictureAt{-40, 150}, pictureSize{280, 150};
  gh.failHitPicture = Widget(world, p, "FailHitPicture", pictureAt, pictureSize, false);
  gh.failHitPicture->AddComponent<platform::Image>()->sprite = "snapshot";
  gh.failMovesPicture = movesPicture(world, p, "FailMovesPicture", pictureAt, pictureSize);
  gh.failEmojiesArr = emojis(world, p, "SadEmoji", {160, 150}, {100, 100});
  gh.failReasonText = SizedLabel(world, p, "FailReasonText", {0, 52}, {kContentW, 40}, "",
                                 ui_parts::kHeadingText, kInkColor);
  // Room for two lines at the comments' size, so that a long comment wraps
  // instead of shrinking.
  gh.failCommentText = SizedLabel(world, p, "FailCommentText", {0, -4}, {kContentW, 70}, "",
                                  kCommentText, {0.85f, 0.2f, 0.2f, 1});
  gh.failCommentsArr = {"MIND THE PEDESTRIANS!", "EYES ON THE ROAD, DRIVER!",
                        "WAIT TILL THE WAY IS CLEAR!"};
  // Out of moves: with no vehicle out, on the way, one vehicle left.
  gh.outOfMovesCommentsArr = {"PLAN YOUR MOVES AHEAD!", "EVERY SWIPE COUNTS!",
                              "SO CLOSE! GIVE IT ANOTHER GO!"};
  gh.failTotalCoins = amountRow(world, p, "FailTotalCoins", -62, "YOUR COINS", false);
  GameObject* level = buttonRow(world, p, "LevelFailButtons");
  button(world, level, "RetryButton", kTopInRow, "RETRY", gh, &GameplayHandler::RestartLevel,
         Tone::Primary, kWide, &icons::kReplay);
  button(world, level, "HomeButton", {0, 0}, "HOME", gh, &GameplayHandler::Home, Tone::Neutral,
         kHalfButton, &icons::kHome);
  gh.levelFailButtons = level;
  GameObject* challenge = buttonRow(world, p, "ChallangeFailBtns");
  button(world, challenge, "RetryButton", kTopInRow, "RETRY", gh, &GameplayHandler::RestartLevel,
         Tone::Primary, kWide, &icons::kReplay);
  button(world, challenge, "HomeButton", {0, 0}, "HOME", gh, &GameplayHandler::Home, Tone::Neutral,
         kHalfButton, &icons::kHome);
  gh.challangeFailBtns = challenge;
  GameObject* skip = ButtonWidget(world, p, "SkipLevelButton", kRowAt + kBottomInRow, "SKIP LEVEL",
                                  false, Tone::Video, kWide, &icons::kVideo);
  OnClick(skip, gh, &GameplayHandler::onSkipLevelShowClick);
  gh.onfailScreenSkipLevelButton = skip;
  // The panel's own banner, requested each time the panel shows.
  GameObject* native = Widget(world, p, "FailNativeBanner", {0, -440}, {540, 80});
  auto* banner = native->AddComponent<NativeBanner>();
  banner->_BannerType = BannerTypeNative::Banner;
  banner->bannerPosition = platform::AdPosition::Bottom;
  gh.FailNativeBanner = native;
  p->AddComponent<SlideIn>();
}

// A challenge tile: children price tag, cleared mark, title, lock (in that
// order, as the challenge panel's rules read them).
GameObject* challengeTile(World& world, GameObject* panel, int n, GameplayHandler& gh) {
  // Odd numbers go left and even ones right, and the integer division gives the row. Challenge 4
  // gets x 112 and row 1, so y is 90. Numbers must start at 1. Tiles of 212 by 88 px leave 12 px
  // between columns and rows.
  const float x = (n % 2 == 1) ? -112 : 112, y = 190 - ((n - 1) / 2) * 100.0f;
  const Vec2 size{212, 88};
  GameObject* b = Widget(world, panel, "Challenge" + std::to_string(n), {x, y}, size);
  b->AddComponent<platform::Image>()->color = {0.99f, 0.76f, 0.2f, 1};
  // The tile cannot be pressed until something enables it, although its click handler is already
  // bound below.
  b->AddComponent<platform::Button>()->interactable = false;
  GameObject* price = Widget(world, b, "PriceTag", {0, -18}, {180, 34});
  SizedLabel(world, price, "Price", {20, 0}, {110, 32}, "", ui_parts::kBodyText, kInkColor);
  Icon(world, price, "Coin", {-56, 0}, icons::kCoin, 30, {0.8f, 0.5f, 0.02f, 1});
  // Covers the same area as the price tag, so the two are meant to replace each other. Its label
  // is also named "Price", so a search by that name must say which parent it means.
  GameObject* cleared = Widget(world, b, "Cleared", {0, -18}, {180, 34}, false);
  cleared->AddComponent<platform::Image>()->color = {0.22f, 0.72f, 0.32f, 1};
  SizedLabel(world, cleared, "Price", {20, 0}, {110, 32}, "", ui_parts::kBodyText);
  Icon(world, cleared, "Check", {-56, 0}, icons::kCheck, 30);
  SizedLabel(world, b, "Name", {0, 20}, {size.x - 16, 30}, "CHALLENGE " + std::to_string(n),
             ui_parts::kSmallText, kInkColor);
  // Locked: a light dim over the whole tile (which takes the tap that says
  // what it takes), the title still readable above a dark band with the
  // padlock and the level that opens it, where the price would be.
  GameObject* lock = Widget(world, b, "Lock", {0, 0}, size);
  lock->AddComponent<platform::Image>()->color = {0.1f, 0.12f, 0.2f, 0.3f};
  lock->AddComponent<platform::Button>();
  GameObject* band = Widget(world, lock, "Band", {0, -20}, {size.x, 48});
  band->AddComponent<platform::Image>()->color = {0.1f, 0.12f, 0.2f, 1};
  Icon(world, band, "Padlock", {-70, 0}, icons::kLock, 32, {1, 0.85f, 0.4f, 1});
  // Two lines: "AFTER" over "LEVEL n".
  SizedLabel(world, band, "Opens", {20, 0}, {120, 46}, puzzle_texts::ChallengeOpensLabel(n),
             ui_parts::kSmallText);
  platform::Ref<GameplayHandler> ref(&gh);
  // The number is copied, as the handler outlives this function. The toast is looked up on each
  // tap because buildChallenges creates it only after all the tiles.
  lock->GetComponent<platform::Button>()->onClick.AddListener([ref, n] {
    if (ref)
      Helper::ShowMessage(ref->challangeModeToast.get(), puzzle_texts::LockedChallengeMessage(n),
                          Color::black(), puzzle_texts::kToastSeconds);
  });
  // Bound for locked tiles as well: what holds a player back is the lock lying over the tile and
  // the tile's button being disabled, not this handler.
  OnClick(b, gh, [n](GameplayHandler& c) { c.PlayChallangeLevel(n); });
  return b;
}

void buildChallenges(World& world, GameObject* canvas, GameplayHandler& gh) {
  GameObject* p = Panel(world, canvas, "ChallangeModePanel");
  gh.challangeModePanel = p;
  const Vec2 cardAt{0, -60}, cardSize{kCardSize.x, 700};
  Card(world, p, cardAt, cardSize);
  Title(world, p, "CHALLENGES", cardAt, cardSize);
  // The list is filled in order, so challenge n is at index n - 1. There is room for ten: the
  // fifth row ends at y -254 and the CLOSE button begins at -290, so a sixth row would run into
  // it.
  for (int n = 1; n <= puzzle_texts::kChallenges; ++n)
    gh.challangeLevelsArr.emplace_back(challengeTile(world, p, n, gh));
  GameObject* close = ButtonWidget(world, p, "CloseButton", {0, -318}, "CLOSE", true, Tone::Neutral,
                                   kHalfButton, &icons::kClose);
  platform::Ref<GameObject> self(p);
  // Closing only hides the panel and tells the handler nothing. The reference is checked first,
  // since the panel may be gone by the time of the click.
  close->GetComponent<platform::Button>()->onClick.AddListener([self] {
    if (self) self->SetActive(false);
  });
  gh.challangeModeToast = ui_parts::Toast(world, p, "ChallangeModeToast", {0, -375});
}

// Declining an offer ends the attempt: no further offer, the failure panel
// with its retry and home buttons follows.
void decline(GameplayHandler& gh) {
  // Set before LevelFail runs, so whatever reads the flag during the failure already finds the
  // offer declined. Without a level object the failure still goes ahead.
  if (LevelFunctionality* level = gh._levelFunctionality.get()) level->flag = true;
  gh.LevelFail(true);
}

void buildRevive(World& world, GameObject* canvas, GameplayHandler& gh) {
  GameObject* revive = Panel(world, canvas, "RevivePanel");
  gh.revivePenal = revive;
  auto* controller = revive->AddComponent<ReviveController>();
  // The hit's impact and shake are seen before the offer.
  revive->AddComponent<DelayedAppearance>();
  Card(world, revive);
  Title(world, revive, "SECOND CHANCE?");
  // What happened: the hit's picture or the moves run out, and its words.
  const Vec2 pictureAt{0, 112}, pictureSize{340, 220};
  gh.snapshotOnHit = Widget(world, revive, "SnapshotOnHit", pictureAt, pictureSize, false);
  gh.snapshotOnHit->AddComponent<platform::Image>()->sprite = "snapshot";
  gh.outOfMovesPicture = movesPicture(world, revive, "OutOfMovesPicture", pictureAt, pictureSize);
  gh.reviveReasonText = SizedLabel(world, revive, "ReviveReasonText", {0, -34}, {kContentW, 44}, "",
                                   ui_parts::kHeadingText, kInkColor);
  const Vec2 offerAt{0, -110};
  gh.reviveForMovesBtn =
      button(world, revive, "ReviveForMovesBtn", offerAt, "+5 MOVES", gh,
             &GameplayHandler::onReviveForExtraMovesBtn, Tone::Video, kWide, &icons::kVideo);
  gh.reviveForMovesBtn->SetActive(false);
  GameObject* reset = ButtonWidget(world, revive, "ReviveToResetBtn", offerAt, "REVIVE", false,
                                   Tone::Video, kWide, &icons::kVideo);
  platform::Ref<ReviveController> ref(controller);
  reset->GetComponent<platform::Button>()->onClick.AddListener([ref] {
    if (ref) ref->ShowReward();
  });
  gh.reviveToResetBtn = reset;
  GameObject* no = ButtonWidget(world, revive, "NoThanksButton", {0, -210}, "NO THANKS", true,
                                Tone::Neutral, kHalfButton);
  OnClick(no, gh, decline);
}

void buildBuyPanel(World& world, GameObject* canvas, GameplayHandler& gh) {
  GameObject* buy = Panel(world, canvas, "RewardedPanelForPowerUps");
  gh.rewardedPanelForPowerUps = buy;
  Card(world, buy);
  Title(world, buy, "GET ONE MORE");
  Icon(world, buy, "Coins", {0, 150}, icons::kCoin, 110, {0.95f, 0.66f, 0.05f, 1});
  // Left empty here, so the amount has to be written before the panel is shown.
  gh.coinsAmountForPowerUpsPurchase = SizedLabel(
      world, buy, "CoinsAmount", {0, 55}, {kContentW, 50}, "", ui_parts::kHeadingText, kInkColor);
  // Neither this operation nor the video one is told which power-up is wanted. One panel serves
  // them all, so the handler must already know the choice when it opens.
  button(world, buy, "BuyButton", {0, -30}, "BUY", gh, &GameplayHandler::PurchasePowerUpWithCoins,
         Tone::Primary, kWide, &icons::kCoin);
  button(world, buy, "VideoButton", {0, -115}, "WATCH VIDEO", gh,
         &GameplayHandler::onRewardForPowerUpsBtn, Tone::Video, kWide, &icons::kVideo);
  GameObject* close = ButtonWidget(world, buy, "CloseButton", {0, -200}, "CLOSE", true,
                                   Tone::Neutral, kHalfButton, &icons::kClose);
  platform::Ref<GameObject> self(buy);
  // Leaves without buying: the panel is hidden and no operation of the handler runs.
  close->GetComponent<platform::Button>()->onClick.AddListener([self] {
    if (self) self->SetActive(false);
  });
  gh.powerupToast = ui_parts::Toast(world, buy, "PowerupToast", {0, -290}, false);
}

GameObject* tutorialPanel(World& world, GameObject* canvas, const std::string& name,
                          const std::string& text) {
  // See-through, just above the HUD's power-up buttons (they stay in sight
  // and pressable) and below the lot, and taking no press: a swipe begun on
  // a vehicle under it drives.
  GameObject* p = Widget(world, canvas, name, {0, -238}, {ui_parts::kScreenW - 40, 62}, false);
  auto* band = p->AddComponent<platform::Image>();
  band->color = {0.05f, 0.07f, 0.15f, 0.78f};
  band->raycastTarget = false;
  SizedLabel(world, p, "Text", {0, 0}, {ui_parts::kScreenW - 60, 60}, text, ui_parts::kTipText)
      ->raycastTarget = false;
  return p;
}

void buildTutorialPanels(World& world, GameObject* canvas, GameplayHandler& gh) {
  gh.barrierTutorialPanel = tutorialPanel(world, canvas, "BarrierTutorialPanel",
                                          "TAP TO CLEAR THE BARRIERS FOR 6 SECONDS");
  gh.characterTutorialPanel = tutorialPanel(world, canvas, "CharacterTutorialPanel",
                                            "TAP TO HOLD THE PEDESTRIANS FOR 6 SECONDS");
  gh.hammerTutorialPanel =
      tutorialPanel(world, canvas, "HammerTutorialPanel", "TAP, THEN TOUCH A VEHICLE TO SMASH IT");
  gh.hintTutorialPanel = tutorialPanel(world, canvas, "HintTutorialPanel",
                                       "STUCK? TAP TO SEE THE NEXT MOVE OF THE SHORTEST WAY OUT");
}

void buildPause(World& world, GameObject* canvas, GameplayHandler& gh) {
  GameObject* p = Panel(world, canvas, "PausePanel");
  const Vec2 cardAt{0, -50}, cardSize{420, 400};
  Card(world, p, cardAt, cardSize);
  Title(world, p, "PAUSED", cardAt, cardSize);
  // Positions count from the panel's centre, not the card's. The card reaches from y -250 to 150,
  // and the three buttons stand on it in steps of 100 px.
  button(world, p, "ResumeButton", {0, 50}, "RESUME", gh, &GameplayHandler::ResumeLevel,
         Tone::Primary, kWide, &icons::kPlay);
  button(world, p, "RestartButton", {0, -50}, "RESTART", gh, &GameplayHandler::RestartLevel,
         Tone::Secondary, kWide, &icons::kReplay);
  button(world, p, "HomeButton", {0, -150}, "HOME", gh, &GameplayHandler::Home, Tone::Neutral,
         kWide, &icons::kHome);
  gh.pausePanel = p;
}

void buildNewModePopup(World& world, GameObject* canvas, GameplayHandler& gh) {
  GameObject* p = Panel(world, canvas, "NewModePopup");
  const Vec2 cardAt{0, -40}, cardSize{440, 420};
  Card(world, p, cardAt, cardSize);
  Title(world, p, "NEW MODE", cardAt, cardSize);
  SizedLabel(world, p, "Text", {0, 80}, {cardSize.x - 40, 100}, "PARKING LOT MANAGER IS OPEN!",
             ui_parts::kHeadingText, kInkColor);
  button(world, p, "GoButton", {0, -40}, "PLAY NOW", gh, &GameplayHandler::GoToNewMode,
         Tone::Primary, kWide, &icons::kPlay);
  GameObject* later =
      ButtonWidget(world, p, "LaterButton", {0, -140}, "LATER", true, Tone::Neutral, kHalfButton);
  platform::Ref<GameObject> self(p);
  // LATER just hides the popup. Nothing is recorded here, so whether it appears again is decided
  // elsewhere.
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
  // One flag settles both: a looping sound starts by itself, while a single one stays silent until
  // it is played.
  s->playOnAwake = loop;
  return s;
}

}  // namespace

void BuildPuzzlePanels(World& world, GameObject* canvas, GameplayHandler& gh) {
  // A panel built later covers an earlier one. The challenge list therefore opens on top of the
  // complete panel, whose CHALLENGES button can bring it up.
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
  gh.failToastMsg = ui_parts::Toast(world, canvas, "FailToast", {0, -300});
  // Takes the same 80 px strip, from y -480 to -400, as the fail panel's own banner, but hangs on
  // the canvas and so does not depend on any panel being shown.
  gh.AdaptiveBannerPanel = Widget(world, canvas, "AdaptiveBannerPanel", {0, -440}, {540, 80});
  // The sounds hang on the canvas and not on the panels, so hiding a panel does not switch off the
  // object that plays its sound.
  GameObject* sounds = world.CreateObject("Sounds", canvas);
  gh.WinSound = sound(world, sounds, "WinSound", "win", 2, false);
  gh.FailSound = sound(world, sounds, "FailSound", "fail", 2, false);
  gh.Bg = sound(world, sounds, "Bg", "background", 60, true);
}
