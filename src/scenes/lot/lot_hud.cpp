/*
 * Builds the lot's screen widgets and wires them to the game controller in both directions:
 * buttons call its methods, and its fields receive the labels, panels and fillers it is to drive.
 * The optional panels start hidden, and showing them is left to the holder of those fields. The
 * bar and the hint are also handed to a banner clearance, together with the level cameras, so the
 * controller's levels must be filled in before the HUD is built. The error screen needs no
 * controller and goes back to the menu through the world.
 */
#include "scenes/lot/lot_hud.h"

#include "ads/banner_clearance.h"
#include "frontend/scene_names.h"
#include "lot/game_controller.h"
#include "lot/lot_names.h"
#include "platform/animator.h"
#include "platform/ui.h"
#include "platform/world.h"
#include "scenes/lot/lot_clips.h"
#include "scenes/lot/lot_parts.h"

namespace {

using lot_parts::Label;
using lot_parts::Panel;
using platform::Color;
using platform::GameObject;
using platform::Vec2;
using platform::World;

const Color kBarColour{0.08f, 0.1f, 0.16f, 0.82f};
// The top bar, reference pixels.
constexpr float kTopBarHeight = 100;
// Shared by the cash panel and the filler of the ad panel's bar, so a change here shows in both.
const Color kCash{1.0f, 0.82f, 0.2f, 1};
const Color kDark{0.1f, 0.1f, 0.12f, 1};

// The lot's name in the top bar, from the level the controller shows.
class LotTitle : public platform::Component {
 public:
  platform::Ref<platform::Text> label;
  // Reads the level once, when the component starts, so a later change of level does not alter the
  // text. Levels count from zero: currentLevel 0 is shown with the number 1. Without a controller
  // or a label the title stays empty.
  void Start() override {
    if (GameController* gc = GameController::instance(world()); gc && label)
      label->text = lot_texts::kLotPrefix + std::to_string(gc->currentLevel + 1);
  }
};

// Makes a pressable panel with a dark caption; the caller attaches the action. The caption gets
// the size less 12 by 8, so the 112 by 64 home button leaves it 100 by 56.
GameObject* button(World& world, GameObject* parent, const char* name, Vec2 anchor, Vec2 at,
                   Vec2 size, Color colour, const char* caption, int fontSize) {
  GameObject* b = Panel(world, parent, name, anchor, at, size, colour);
  // Presses have to land on this image for the button component to get them.
  b->GetComponent<platform::Image>()->raycastTarget = true;
  b->AddComponent<platform::Button>();
  Label(world, b, "Label", caption, fontSize, kDark, size - Vec2{12, 8});
  return b;
}

GameObject* buildTopBar(World& world, GameObject* canvas, GameController& gc) {
  // The centre lies half the bar's height below the top edge, which puts the bar flush with the
  // top of the screen.
  GameObject* bar = Panel(world, canvas, "TopBar", {0.5f, 1}, {0, -kTopBarHeight / 2},
                          {540, kTopBarHeight}, kBarColour);
  GameObject* home = button(world, bar, "HomeButton", {0, 0.5f}, {70, 0}, {112, 64},
                            {0.95f, 0.95f, 0.95f, 1}, lot_texts::kHome, 24);
  // The listener keeps a reference to the controller, which therefore has to outlive the button.
  home->GetComponent<platform::Button>()->onClick.AddListener([&gc] { gc.home(); });
  GameObject* cash = Panel(world, bar, "CashPanel", {0.5f, 0.5f}, {10, 0}, {210, 64}, kCash);
  Label(world, cash, "Dollar", "$", 34, kDark, {40, 56}, {-80, 0});
  // The amount is a label apart from the dollar sign, so the pulse swells the digits and leaves
  // the sign still. The sign spans -100 to -60 and the digits -57 to 93, both inside a panel
  // reaching from -105 to 105.
  platform::Text* amount = Label(world, cash, "CashText", "0", 34, kDark, {150, 56}, {18, 0});
  // The pulse clip watches the animator on its own object, so both components belong on this
  // label, and the clip's state must be the name that the animator is asked to play.
  amount->gameObject().AddComponent<platform::Animator>();
  auto* pulse = amount->gameObject().AddComponent<PulseClip>();
  pulse->state = lot_names::kCashTextAni;
  gc.CashText = amount;
  auto* title = bar->AddComponent<LotTitle>();
  // The centre is at 270 - 65 = 205, so the name spans 145 to 265: clear of the cash panel, which
  // ends at 115, and inside the bar's edge at 270.
  title->label =
      Label(world, bar, "LotName", "", 26, Color::white(), {120, 50}, {-65 + 540 / 2.0f, 0});
  return bar;
}

// The offer and the running bar share one place in the bottom right corner, so they are meant to
// be shown in turn. Both start hidden and are handed to the controller.
void buildTwoX(World& world, GameObject* canvas, GameController& gc) {
  GameObject* offer = button(world, canvas, "TwoXButton", {1, 0}, {-100, 80}, {170, 84},
                             {0.35f, 0.85f, 0.4f, 1}, lot_texts::kTwoX, 26);
  offer->GetComponent<platform::Button>()->onClick.AddListener([&gc] { gc.showVideo(); });
  offer->SetActive(false);
  gc.twoXButton = offer;
  GameObject* running = Panel(world, canvas, "TwoXRewardBar", {1, 0}, {-100, 80}, {170, 44},
                              {0.1f, 0.1f, 0.12f, 0.85f});
  // First child: the filler image.
  lot_parts::Bar(world, running, {0.35f, 0.85f, 0.4f, 1});
  // Added after the bar so that the filler stays the first child; created earlier, this label
  // would take that place.
  Label(world, running, "Label", lot_texts::kTwoXRunning, 20, Color::white(), {160, 36});
  running->SetActive(false);
  gc.twoXRewardBar = running;
}

// Centred 140 below the top edge and 52 high, the hint begins at 114, which leaves 14 pixels under
// the top bar. The panel is returned so that the caller can register it with the banner clearance
// while it is still hidden.
GameObject* buildTutorialHint(World& world, GameObject* canvas, GameController& gc) {
  GameObject* panel =
      Panel(world, canvas, "TutorialPanel", {0.5f, 1}, {0, -140}, {420, 52}, {1, 1, 1, 0.9f});
  Label(world, panel, "Hint", lot_texts::kTutorial, 22, kDark, {400, 44});
  panel->SetActive(false);
  gc.TutorialPanel = panel;
  return panel;
}

// A full-screen layer that keeps every press from what is under it: a
// button that never answers, on a child of its own so that the layer is
// drawn in its own colour, not as a button's dimmed look.
GameObject* blocker(World& world, GameObject* canvas, const char* name, Color colour) {
  GameObject* o = lot_parts::Cover(world, canvas, name, colour);
  GameObject* shield = world.CreateObject("PressShield", o);
  auto* r = shield->AddComponent<platform::RectTransform>();
  // Stretched over the whole layer, so that the shield covers all of it at any screen size.
  r->anchorMin = {0, 0};
  r->anchorMax = {1, 1};
  r->sizeDelta = {0, 0};
  shield->AddComponent<platform::Button>()->interactable = false;
  return o;
}

}  // namespace

// The bar and the hint go to the same clearance, so they give way to a banner together. Levels
// without a camera are skipped.
void BuildLotHud(World& world, GameController& gc) {
  GameObject* canvas = world.CreateObject("LotCanvas");
  GameObject* bar = buildTopBar(world, canvas, gc);
  buildTwoX(world, canvas, gc);
  GameObject* hint = buildTutorialHint(world, canvas, gc);
  auto* clearance = canvas->AddComponent<BannerClearance>();
  clearance->follow(*bar->GetComponent<platform::RectTransform>());
  clearance->follow(*hint->GetComponent<platform::RectTransform>());
  // The lot below the top bar moves down under the bar with a banner and
  // shrinks to fit, so that no stand, bay or tag hides behind the bar.
  for (const LevelInfo& level : gc.allLevels)
    if (platform::Camera* camera = level.levelCam.get())
      clearance->frame(*camera, kTopBarHeight, 0);
}

// Each message and bar is a child of its layer, so a single switch of the layer shows or hides
// them all. The ad layer lets the lot shine through dimly, while the loading layer is opaque and
// hides it.
void BuildLotOverlays(World& world, GameController& gc) {
  GameObject* canvas = world.CreateObject("LotOverlays");
  GameObject* ad = blocker(world, canvas, "AdLoadPanel", {0.05f, 0.06f, 0.1f, 0.78f});
  Label(world, ad, "Message", lot_texts::kAdComing, 30, Color::white(), {460, 60}, {0, 40});
  GameObject* adFrame =
      Panel(world, ad, "AdBar", {0.5f, 0.5f}, {0, -30}, {360, 26}, {0.2f, 0.2f, 0.25f, 1});
  gc.adfiller = lot_parts::Bar(world, adFrame, kCash);
  ad->SetActive(false);
  gc.adLoadPanel = ad;
  GameObject* loading = blocker(world, canvas, "LoadingScreen", {0.1f, 0.14f, 0.22f, 1});
  Label(world, loading, "Message", lot_texts::kLoading, 40, Color::white(), {400, 60}, {0, 50});
  GameObject* frame = Panel(world, loading, "LoadingBar", {0.5f, 0.5f}, {0, -20}, {380, 28},
                            {0.2f, 0.2f, 0.25f, 1});
  gc.loadingfiller = lot_parts::Bar(world, frame, {0.35f, 0.85f, 0.4f, 1});
  loading->SetActive(false);
  gc.loadingScreen = loading;
}

// Uses the same canvas name as the HUD and stands in its place. Message, detail and button are
// stacked without overlap: 180 to 100, 100 to -60 and -100 to -180 from the centre.
void BuildLotErrorScreen(World& world, const std::string& error) {
  GameObject* canvas = world.CreateObject("LotCanvas");
  lot_parts::Cover(world, canvas, "Backdrop", {0.1f, 0.12f, 0.2f, 1});
  Label(world, canvas, "Message", lot_texts::kCannotLoad, 28, Color::white(), {500, 80}, {0, 140});
  Label(world, canvas, "Detail", error, 16, {0.8f, 0.8f, 0.85f, 1}, {500, 160}, {0, 20});
  GameObject* back = button(world, canvas, "BackButton", {0.5f, 0.5f}, {0, -140}, {320, 80},
                            {0.95f, 0.7f, 0.1f, 1}, lot_texts::kBack, 26);
  // The listener holds a plain pointer to the world, since there is no controller here whose home
  // action it could call.
  World* w = &world;
  back->GetComponent<platform::Button>()->onClick.AddListener(
      [w] { w->scenes().LoadScene(scene_names::kMainMenu); });
}
