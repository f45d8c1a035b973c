#include "scenes/puzzle/puzzle_hud.h"

#include <optional>
#include <string>

#include "ads/banner_clearance.h"
#include "content/icon_glyphs.h"
#include "platform/ui.h"
#include "platform/world.h"
#include "puzzle/gameplay_handler.h"
#include "puzzle_world/level_generation.h"
#include "scenes/puzzle/button_binding.h"
#include "scenes/puzzle/hud_columns.h"
#include "scenes/puzzle/puzzle_panels.h"
#include "scenes/puzzle/ui_parts.h"

namespace {

namespace icons = icon_glyphs;
using platform::Color;
using platform::GameObject;
using platform::Vec2;
using platform::World;
using ui_parts::kScreenH;
using ui_parts::kScreenW;

using ui_parts::ButtonWidget;
using ui_parts::Card;
using ui_parts::Icon;
using ui_parts::Panel;
using ui_parts::SizedLabel;
using ui_parts::Title;
using ui_parts::Tone;
using ui_parts::Widget;

// The HUD's places, reference pixels from the screen's centre. Two rows
// across the top and the power-ups at the bottom, 10 px clear of the edges
// and of each other, so that no widget (nor the label text that shrinks to
// fit it) covers another on the narrowest screen, 540 px wide.
constexpr float kEdge = 10;
constexpr float kGap = 10;
constexpr Vec2 kPauseSize{70, 70};
// The coins: the coin, and room for six digits at the counter's text size
// in every window (999999 is 102 px wide at 24 px and 60 px at the 14 px of
// a 960 x 540 window; a label's text keeps 4 px clear of its sides), so
// that a player's thousands read as large as the first hundreds.
constexpr float kCoinIconSize = 34;
constexpr float kCoinIconInset = 5;
constexpr Vec2 kCoinsCountSize{115, 40};
constexpr Vec2 kCoinsSize{kCoinIconInset + kCoinIconSize + kCoinsCountSize.x + 7, 48};
constexpr Vec2 kRowButtonSize{200, 60};
constexpr Vec2 kMovesSize{100, 60};
constexpr float kTopRowY = kScreenH / 2 - kEdge - kPauseSize.y / 2;
constexpr float kSecondRowY = kTopRowY - kPauseSize.y / 2 - kGap - kRowButtonSize.y / 2;
// The level's name fills the top row between the pause button and the
// coins, on a backing of the HUD's tone: white letters alone could not be
// read on the pale lots.
// It keeps a narrower gap to them, so that the longest name, "BOSS LEVEL #
// 6", shrinks by no more than a sixth.
constexpr float kLevelTextGap = 6;
constexpr float kLevelTextWidth =
    kScreenW - 2 * kEdge - kPauseSize.x - kCoinsSize.x - 2 * kLevelTextGap;
constexpr float kLevelTextHeight = kPauseSize.y;
constexpr float kLevelTextX =
    -kScreenW / 2 + kEdge + kPauseSize.x + kLevelTextGap + kLevelTextWidth / 2;
// Power-ups: 90 px buttons, 120 px apart, their fill bars under them.
constexpr float kPowerUpSize = 90;
constexpr float kPowerUpSpacing = 120;
constexpr float kPowerUpY = -kScreenH / 2 + 90;
// The band the HUD leaves to the lot: below the second row, above the
// power-ups lifted over a bottom banner's strip (reference pixels from the
// top and bottom edges).
constexpr float kRowsDepth = kScreenH / 2 - (kSecondRowY - kRowButtonSize.y / 2);
constexpr float kPowerUpsHeight = kScreenH / 2 + kPowerUpY + kPowerUpSize / 2 +
                                  kScreenH * platform::SafeAreaLayout::kAdSpaceBottomTall.y;
using ui_parts::kBarrierTone;
using ui_parts::kHammerTone;
using ui_parts::kPedestrianTone;
const Color kHintTone{0.98f, 0.78f, 0.1f, 1};

// A start popup's OK button, over the foot of its card: it tells the
// controller the popup was closed.
void okButton(World& world, GameObject* popup, GameplayHandler& controller, float y) {
  GameObject* close = ButtonWidget(world, popup, "CloseButton", {0, y}, "OK");
  platform::Ref<GameplayHandler> gh(&controller);
  platform::Ref<GameObject> self(popup);
  close->GetComponent<platform::Button>()->onClick.AddListener([gh, self] {
    if (gh && self) gh->CheckOnPopUpClosed(self.get());
  });
}

// Popups' cards: under the HUD's rows, their OK button at the bottom.
constexpr Vec2 kPopupCardAt{0, -20};
constexpr Vec2 kPopupCardSize{480, 560};

// A power-up button: pointer hand (child 0), its icon, count badge, fill bar.
GameObject* powerUpButton(World& world, GameObject* hud, const std::string& name, float x,
                          const icons::Glyph& glyph, Color tone,
                          platform::Ref<platform::Text>& count,
                          platform::Ref<platform::Image>* fill) {
  GameObject* b = Widget(world, hud, name, {x, kPowerUpY}, {kPowerUpSize, kPowerUpSize}, false);
  b->AddComponent<platform::Image>()->color = tone;
  b->AddComponent<platform::Button>();
  // The hand taps the button's lower right, clear of the introduction's
  // band above the buttons.
  Icon(world, b, "Hand", {kPowerUpSize / 4, -kPowerUpSize / 4}, icons::kHand, 60)
      ->gameObject()
      .SetActive(false);
  Icon(world, b, "Icon", {0, 4}, glyph, 58);
  count = SizedLabel(world, b, "Count", {kPowerUpSize / 2 - 16, kPowerUpSize / 2 - 16}, {30, 30},
                     "0", ui_parts::kSmallText);
  count->gameObject().AddComponent<platform::Image>()->color = {0.85f, 0.12f, 0.15f, 1};
  if (fill) {
    GameObject* bar = Widget(world, b, "FillBar", {0, -kPowerUpSize / 2 - 10}, {kPowerUpSize, 10});
    auto* image = bar->AddComponent<platform::Image>();
    image->color = {0.3f, 0.9f, 0.3f, 1};
    *fill = image;
  }
  return b;
}

// A timed power-up's seconds left, big over its icon while it runs.
platform::Text* timeLeft(World& world, GameObject* button) {
  platform::Text* t = SizedLabel(world, button, "TimeLeft", {0, 0}, {kPowerUpSize, kPowerUpSize},
                                 "", ui_parts::kTitleText + 16);
  t->gameObject().AddComponent<platform::Image>()->color = {0.05f, 0.07f, 0.15f, 0.6f};
  t->gameObject().SetActive(false);
  return t;
}

// The HUD keeps clear of the banner's strip: it follows the shared
// safe-area mode, and each widget is pinned to the nearer edge, so the top
// rows stay at the top and the power-ups rise above a bottom banner.
// The top rows also move down below a banner at the top of the screen.
void pinToEdges(GameObject* hud) {
  hud->AddComponent<platform::SafeAreaLayout>();
  auto* clearance = hud->AddComponent<BannerClearance>();
  for (GameObject* w : hud->children()) {
    auto* rect = w->GetComponent<platform::RectTransform>();
    const bool top = rect->anchoredPosition.y > 0;
    rect->anchorMin.y = rect->anchorMax.y = top ? 1.0f : 0.0f;
    rect->anchoredPosition.y += top ? -kScreenH / 2 : kScreenH / 2;
    if (top) clearance->follow(*rect);
  }
}

void buildTopRow(World& world, GameObject* hud, GameplayHandler& gh) {
  const float sideX = kScreenW / 2 - kEdge;
  gh.levelText = SizedLabel(world, hud, "LevelText", {kLevelTextX, kTopRowY},
                            {kLevelTextWidth, kLevelTextHeight}, "", ui_parts::kTitleText);
  gh.levelText->gameObject().AddComponent<platform::Image>()->color =
      ui_parts::ToneColor(Tone::Hud);
  GameObject* pause = ButtonWidget(world, hud, "PauseButton", {-sideX + kPauseSize.x / 2, kTopRowY},
                                   "", true, Tone::Hud, kPauseSize, &icons::kPause);
  button_binding::OnClick(pause, gh, &GameplayHandler::PauseLevel);
  // The player's coins: a coin and the count beside it.
  GameObject* coins =
      Widget(world, hud, "CoinsCounter", {sideX - kCoinsSize.x / 2, kTopRowY}, kCoinsSize);
  coins->AddComponent<platform::Image>()->color = ui_parts::ToneColor(Tone::Hud);
  Icon(world, coins, "Coin", {-kCoinsSize.x / 2 + kCoinIconInset + kCoinIconSize / 2, 0},
       icons::kCoin, kCoinIconSize, ui_parts::kCoinColor);
  gh.availableCoins =
      SizedLabel(world, coins, "AvailableCoins", {kCoinsSize.x / 2 - 7 - kCoinsCountSize.x / 2, 0},
                 kCoinsCountSize, "0", ui_parts::kBodyText);
}

void buildSecondRow(World& world, GameObject* hud, GameplayHandler& gh) {
  const float rowButtonX = kScreenW / 2 - kEdge - kRowButtonSize.x / 2;
  // The boss level's move budget, labelled.
  GameObject* moves = Widget(world, hud, "MovesCounter", {0, kSecondRowY}, kMovesSize, false);
  moves->AddComponent<platform::Image>()->color = ui_parts::ToneColor(Tone::Hud);
  SizedLabel(world, moves, "MovesLabel", {0, 16}, {kMovesSize.x - 8, 22}, "MOVES",
             ui_parts::kSmallText, {1, 0.85f, 0.4f, 1});
  gh.movesText = SizedLabel(world, moves, "MovesText", {0, -9}, {kMovesSize.x - 8, 34}, "0",
                            ui_parts::kHeadingText);
  gh.inGameSkipLevelButton =
      ButtonWidget(world, hud, "SkipLevelButton", {rowButtonX, kSecondRowY}, "SKIP", false,
                   Tone::Video, kRowButtonSize, &icons::kVideo, ui_parts::kHudButtonText);
  button_binding::OnClick(gh.inGameSkipLevelButton.get(), gh,
                          &GameplayHandler::onSkipLevelShowClick);
  GameObject* challenges =
      ButtonWidget(world, hud, "ChallengesButton", {-rowButtonX, kSecondRowY}, "CHALLENGES", true,
                   Tone::Hud, kRowButtonSize, &icons::kTrophy, ui_parts::kHudButtonText);
  button_binding::OnClick(challenges, gh, [](GameplayHandler& c) {
    if (c.challangeModePanel) c.challangeModePanel->SetActive(true);
  });
}

// The hint's line under the second row (what to do, or to wait for a
// walker) and, in its place, the toast saying why there is no hint.
void buildHintLines(World& world, GameObject* hud) {
  const float width = kScreenW - 2 * kEdge;
  GameObject* lines = Widget(world, hud, kHintLinesName,
                             {0, kSecondRowY - kRowButtonSize.y / 2 - kGap - 24}, {width, 48});
  platform::Text* line = SizedLabel(world, lines, kHintLineName, {0, 0}, {width, 48}, "",
                                    ui_parts::kSmallText, {1, 0.9f, 0.35f, 1});
  line->raycastTarget = false;
  auto* back = line->gameObject().AddComponent<platform::Image>();
  back->color = {0.05f, 0.07f, 0.15f, 0.8f};
  back->raycastTarget = false;
  line->gameObject().SetActive(false);
  ui_parts::Toast(world, lines, kHintToastName, {0, 0}, false, width);
}

void buildPowerUps(World& world, GameObject* hud, GameplayHandler& gh) {
  // Four places, the hint's at the right end.
  const float left = -1.5f * kPowerUpSpacing;
  gh.disableBarriersPowerUpBtn =
      powerUpButton(world, hud, "BarrierPowerUp", left, icons::kBarrier, kBarrierTone,
                    gh.disableBarriersCount, &gh.barriersFillBar);
  button_binding::OnClick(gh.disableBarriersPowerUpBtn.get(), gh,
                          &GameplayHandler::DisableBarriersPowerUp);
  gh.disableGranniesPowerUpBtn =
      powerUpButton(world, hud, "GrannyPowerUp", left + kPowerUpSpacing, icons::kPedestrian,
                    kPedestrianTone, gh.disableGranniesCount, &gh.granniesFillBar);
  button_binding::OnClick(gh.disableGranniesPowerUpBtn.get(), gh,
                          &GameplayHandler::DisableGranniesPowerUp);
  gh.barriersTimeLeft = timeLeft(world, gh.disableBarriersPowerUpBtn.get());
  gh.granniesTimeLeft = timeLeft(world, gh.disableGranniesPowerUpBtn.get());
  gh.hammerPowerUpBtn = powerUpButton(world, hud, "HammerPowerUp", left + 2 * kPowerUpSpacing,
                                      icons::kHammer, kHammerTone, gh.hammerCount, nullptr);
  button_binding::OnClick(gh.hammerPowerUpBtn.get(), gh, &GameplayHandler::HammerPowerUp);
  gh.hintPowerUpBtn = powerUpButton(world, hud, "HintPowerUp", left + 3 * kPowerUpSpacing,
                                    icons::kHint, kHintTone, gh.hintCount, nullptr);
  button_binding::OnClick(gh.hintPowerUpBtn.get(), gh, &GameplayHandler::HintPowerUp);
}

void buildHud(World& world, GameObject* canvas, GameplayHandler& gh) {
  GameObject* hud = Widget(world, canvas, "HUD", {0, 0}, {kScreenW, kScreenH});
  gh.HUD = hud;
  // Before the banner's clearance: the layout of the window's shape first.
  auto* columns = hud->AddComponent<HudColumns>();
  buildTopRow(world, hud, gh);
  buildSecondRow(world, hud, gh);
  buildPowerUps(world, hud, gh);
  buildHintLines(world, hud);
  pinToEdges(hud);
  columns->hud = hud->GetComponent<platform::RectTransform>();
  columns->clearance = hud->GetComponent<BannerClearance>();
}

// ---------------------------------------------------------------- wide windows

// In a wide window the HUD stands in two columns at the window's edges:
// pause, challenges, the level's name and the hint's lines at the left;
// coins, skip, the moves and the power-ups (two by two) at the right. The
// picture of the lot grows between them, from the top edge down to the
// bottom banner's strip. Places are reference pixels, x from the column's
// edge, y from the screen's centre as the portrait layout gives them.
// The level's name as wide as on a portrait screen (the longest, "BOSS
// LEVEL # 6", fits it at its size); the columns as wide as it.
constexpr Vec2 kWideLabelSize{kLevelTextWidth, kLevelTextHeight};
constexpr float kColumnWidth = kEdge + kWideLabelSize.x + kGap;
constexpr float kThirdRowY = kSecondRowY - kRowButtonSize.y / 2 - kGap - kWideLabelSize.y / 2;
constexpr Vec2 kWideHintSize{kWideLabelSize.x, 100};
constexpr float kWideHintY = kThirdRowY - kWideLabelSize.y / 2 - kGap - kWideHintSize.y / 2;
constexpr float kPowerUpRowGap = 40;
constexpr float kWideUpperPowerUpY = kPowerUpY + kPowerUpSize + kPowerUpRowGap;
// The introduction's band: above the power-ups, clear of a bottom banner's strip.
constexpr Vec2 kWideBandSize{kWideLabelSize.x, 120};
constexpr float kWideBandY = kScreenH * platform::SafeAreaLayout::kAdSpaceBottomTall.y +
                             kWideUpperPowerUpY + kPowerUpSize / 2 + kGap + kWideBandSize.y / 2;
// The picture: up to the top edge, down to the bottom banner's strip.
constexpr float kWideTopMargin = kEdge;
constexpr float kWideBottomMargin =
    kScreenH * platform::SafeAreaLayout::kAdSpaceBottomTall.y + kEdge;
constexpr float kLargestZoom = 2;

// A HUD widget's y as pinEdges pins it (to the nearer edge).
float pinned(float y) {
  return y > 0 ? y - kScreenH / 2 : y + kScreenH / 2;
}

HudColumns::Spot left(float x, float y, std::optional<Vec2> size = std::nullopt) {
  return {0, {x, pinned(y)}, size};
}
HudColumns::Spot right(float x, float y, std::optional<Vec2> size = std::nullopt) {
  return {1, {-x, pinned(y)}, size};
}

void placeIn(HudColumns& columns, GameObject* widget, const HudColumns::Spot& spot) {
  if (!widget) return;
  if (auto* rect = widget->GetComponent<platform::RectTransform>()) columns.place(*rect, spot);
}

void arrangeForWideWindows(GameplayHandler& gh) {
  GameObject* hud = gh.HUD.get();
  auto* columns = hud->GetComponent<HudColumns>();
  columns->columnWidth = kColumnWidth;
  columns->topMargin = kWideTopMargin;
  columns->bottomMargin = kWideBottomMargin;
  columns->largestZoom = kLargestZoom;
  const float labelX = kEdge + kWideLabelSize.x / 2;
  const float rowButtonX = kEdge + kRowButtonSize.x / 2;
  placeIn(*columns, hud->findChild("PauseButton"), left(kEdge + kPauseSize.x / 2, kTopRowY));
  placeIn(*columns, hud->findChild("ChallengesButton"), left(rowButtonX, kSecondRowY));
  placeIn(*columns, hud->findChild("LevelText"), left(labelX, kThirdRowY, kWideLabelSize));
  GameObject* lines = hud->findChild(kHintLinesName);
  placeIn(*columns, lines, left(labelX, kWideHintY, kWideHintSize));
  for (const char* name : {kHintLineName, kHintToastName})
    placeIn(*columns, lines ? lines->findChild(name) : nullptr, {0.5f, {0, 0}, kWideHintSize});
  placeIn(*columns, hud->findChild("CoinsCounter"), right(kEdge + kCoinsSize.x / 2, kTopRowY));
  placeIn(*columns, hud->findChild("SkipLevelButton"), right(rowButtonX, kSecondRowY));
  placeIn(*columns, hud->findChild("MovesCounter"), right(rowButtonX, kThirdRowY));
  // Two by two, the hint at the bottom right.
  const float nearX = kEdge + kPowerUpSize / 2, farX = nearX + kPowerUpSpacing;
  placeIn(*columns, gh.disableBarriersPowerUpBtn.get(), right(farX, kWideUpperPowerUpY));
  placeIn(*columns, gh.disableGranniesPowerUpBtn.get(), right(nearX, kWideUpperPowerUpY));
  placeIn(*columns, gh.hammerPowerUpBtn.get(), right(farX, kPowerUpY));
  placeIn(*columns, gh.hintPowerUpBtn.get(), right(nearX, kPowerUpY));
  // The introductions' bands stand on the canvas, above the power-ups.
  for (const GameplayHandler::ObjectRef& band : {gh.barrierTutorialPanel, gh.characterTutorialPanel,
                                                 gh.hammerTutorialPanel, gh.hintTutorialPanel}) {
    placeIn(*columns, band.get(), {1, {-labelX, kWideBandY}, kWideBandSize});
    placeIn(*columns, band ? band->findChild("Text") : nullptr,
            {0.5f, {0, 0}, kWideBandSize - Vec2{16, 16}});
  }
}

void buildLoadingScreen(World& world, GameObject* canvas, GameplayHandler& gh) {
  GameObject* loading = Panel(world, canvas, "LoadingScreen", true, {0.1f, 0.12f, 0.2f, 1});
  ui_parts::Label(world, loading, "LoadingText", {0, 0}, "LOADING...", ui_parts::kTitleText);
  ui_parts::Label(world, loading, kLoadingErrorLabel, {0, -80}, "", ui_parts::kBodyText,
                  {1, 0.4f, 0.4f, 1})
      ->gameObject()
      .SetActive(false);
  gh.LoadingScreen = loading;
}

void buildBossPopup(World& world, GameObject* canvas, GameplayHandler& gh) {
  GameObject* boss = Panel(world, canvas, "BossLevelPopup");
  const Vec2 cardAt{0, -60}, cardSize{440, 420};
  Card(world, boss, cardAt, cardSize);
  Title(world, boss, "BOSS LEVEL", cardAt, cardSize);
  Icon(world, boss, "Moves", {0, 40}, icons::kSwipe, 90, {0.96f, 0.45f, 0.12f, 1});
  SizedLabel(world, boss, "Text", {0, -80}, {cardSize.x - 40, 90},
             "EVERY SWIPE COSTS A MOVE: CLEAR THE LOT BEFORE THE MOVES RUN OUT!",
             ui_parts::kTipText, ui_parts::kInkColor);
  okButton(world, boss, gh, cardAt.y - cardSize.y / 2 + 50);
  gh.bossLevelPopup = boss;
}

void buildChallengeIntro(World& world, GameObject* canvas, GameplayHandler& gh) {
  GameObject* intro = Panel(world, canvas, "ChallengeIntro");
  // Child 0: the text (on the card it is written on), child 1: the picture,
  // both filled by the challenge number.
  // The text sits at the card's top, under its title.
  platform::Text* text = SizedLabel(world, intro, "Text", kPopupCardAt, kPopupCardSize, "",
                                    ui_parts::kTipText, ui_parts::kInkColor);
  text->verticalAlignment = platform::Text::VerticalAlign::Top;
  text->gameObject().AddComponent<platform::Image>()->color = ui_parts::kCardColor;
  Widget(world, intro, "Picture", {0, -30}, {340, 240})->AddComponent<platform::Image>();
  // Its ribbon stands on the card's top edge, clear of the text.
  Title(world, intro, "CHALLENGE", kPopupCardAt + Vec2{0, 32}, kPopupCardSize);
  okButton(world, intro, gh, kPopupCardAt.y - kPopupCardSize.y / 2 + 50);
  gh.challangeModeTutorial = intro;
  gh.ambulance1Sprite = "ambulance";
  gh.policeSprite = "police_car";
  gh.ambulance2Sprite = "police_van";
}

void buildPedestrianNotice(World& world, GameObject* canvas, GameplayHandler& gh) {
  GameObject* granny = Panel(world, canvas, "GrannyPanel");
  Card(world, granny, kPopupCardAt, kPopupCardSize);
  Title(world, granny, "PEDESTRIANS", kPopupCardAt, kPopupCardSize);
  gh.grannyText = SizedLabel(world, granny, "GrannyText", {0, 160}, {kPopupCardSize.x - 40, 90}, "",
                             ui_parts::kTipText, ui_parts::kInkColor);
  gh.grannyTextArr = {"WATCH OUT! PEDESTRIANS WALK THROUGH THIS LOT",
                      "WAIT UNTIL THE WAY IS CLEAR BEFORE YOU DRIVE",
                      "A VEHICLE STANDING IN FRONT OF A PEDESTRIAN STOPS THEM"};
  for (int i = 0; i < 3; ++i) {
    GameObject* picture =
        Widget(world, granny, "Picture" + std::to_string(i), {0, -20}, {340, 240}, false);
    picture->AddComponent<platform::Image>()->sprite = "granny" + std::to_string(i);
    gh.grannySpritesArr.emplace_back(picture);
  }
  okButton(world, granny, gh, kPopupCardAt.y - kPopupCardSize.y / 2 + 50);
  gh.grannyPanel = granny;
}

}  // namespace

void BuildPuzzleHud(World& world, GameplayHandler& gh) {
  // Over the whole window, however wide: the panels' dims cover all of it.
  GameObject* canvas = Widget(world, nullptr, "Canvas", {0, 0}, {0, 0});
  auto* rect = canvas->GetComponent<platform::RectTransform>();
  rect->anchorMin = {0, 0};
  rect->anchorMax = {1, 1};
  buildHud(world, canvas, gh);
  buildBossPopup(world, canvas, gh);
  buildChallengeIntro(world, canvas, gh);
  buildPedestrianNotice(world, canvas, gh);
  BuildPuzzlePanels(world, canvas, gh);
  arrangeForWideWindows(gh);
  // Drawn last: over everything until the level is built.
  buildLoadingScreen(world, canvas, gh);
}

HudLotBand LotBandOfHud() {
  return {kRowsDepth, kPowerUpsHeight};
}

void FrameLotBelowTopBanner(GameplayHandler& gh, platform::Camera& camera) {
  if (!gh.HUD) return;
  if (auto* clearance = gh.HUD->GetComponent<BannerClearance>())
    clearance->frame(camera, kRowsDepth, kPowerUpsHeight);
}
