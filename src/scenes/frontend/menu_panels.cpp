// The menu's panels: the challenge list, the settings with their reset
// confirmation, the exit dialog and the loading screen.
#include <memory>

#include "content/icon_glyphs.h"
#include "frontend/challenge_unlock.h"
#include "frontend/gsf_main_menu.h"
#include "platform/world.h"
#include "scenes/frontend/backdrop.h"
#include "scenes/frontend/exit_question_panel.h"
#include "scenes/frontend/front_texts.h"
#include "scenes/frontend/menu_binding.h"
#include "scenes/frontend/menu_scene_parts.h"
#include "scenes/frontend/menu_widgets.h"

using namespace menu_widgets;
using menu_binding::Call;

namespace menu_scene {

namespace {

// Each builder makes its widgets once under the given root and leaves the menu pointers to the
// parts it works with: challenge tiles, slider, toggles, exit dialog and loading bar. Clicks
// travel back either through Call, which runs a menu method, or through a handler holding a Ref
// that is tested before use. Some buttons carry both, one for the menu's work and one for hiding
// the panel. The challenge and settings builders also return their panel, which the home screen's
// buttons open. Child order within a challenge tile is part of the contract, so new children
// belong after the numbered ones.
constexpr Vec2 kEntrySize{220, 120};
const Color kEntryColor{0.9f, 0.93f, 1.0f, 1};
const Color kRowColor{0.9f, 0.92f, 0.97f, 1};
constexpr const char* kCheckGlyph = "\xE2\x9C\x94";

// The handler keeps a Ref instead of the raw pointer, because a button may be clicked after the
// panel is gone; the click then does nothing.
std::function<void()> hide(GameObject* panel) {
  platform::Ref<GameObject> ref(panel);
  return [ref] {
    if (ref) ref->SetActive(false);
  };
}

// Children: 0 price tag (its child 0 the price), 1 cleared mark (its child
// 0 the price), 2 title, 3 lock overlay.
GameObject* challengeEntry(World& world, GameObject* card, GSF_MainMenu& menu, int k) {
  // Tiles count from 1 and fill two columns, left to right. For k = 4, col is 1 and row is 1, so
  // the tile sits at x = 115, y = 262 - 128 = 134. With tiles of 220 by 120 this leaves gaps of 10
  // across and 8 down.
  const int col = (k - 1) % 2, row = (k - 1) / 2;
  GameObject* e =
      Card(world, card, "Challenge" + std::to_string(k),
           {col == 0 ? -115.0f : 115.0f, 262.0f - row * 128.0f}, kEntrySize, kEntryColor);
  e->AddComponent<platform::Button>()->interactable = false;
  OnClick(e, Call(menu, [k](GSF_MainMenu& m) { m.PlayChallangeLevel(k); }));
  GameObject* tag = Card(world, e, "PriceTag", {0, -28}, {150, 40}, kSun);
  Caption(world, tag, "Price", {0, 0}, {140, 36}, "", 24, kInk);
  // It shares the price tag's place and size and starts hidden, so just one of the two should be
  // shown at a time. Its price is created before the check glyph to stay child 0.
  GameObject* cleared = Card(world, e, "ClearedMark", {0, -28}, {150, 40}, kGo, false);
  Caption(world, cleared, "Price", {12, 0}, {110, 36}, "", 24, kWhite);
  Caption(world, cleared, "Check", {-52, 0}, {36, 36}, kCheckGlyph, 24, kWhite);
  Caption(world, e, "Title", {0, 26}, {210, 40}, "CHALLENGE " + std::to_string(k), 22, kInk);
  // Locked: the tile dimmed, a band saying what opens it, and a tap on it
  // saying so in the list's toast.
  GameObject* lock = Card(world, e, "Lock", {0, 0}, kEntrySize, {0.06f, 0.08f, 0.16f, 0.55f});
  // The overlay is as large as the tile and has its own button, because the tile's button starts
  // non-interactable and could not answer a tap while locked.
  lock->AddComponent<platform::Button>();
  OnClick(lock, Call(menu, [k](GSF_MainMenu& m) { m.explainLockedChallange(k); }));
  Card(world, lock, "Band", {0, -28}, {200, 50}, {0.06f, 0.08f, 0.16f, 0.95f});
  Caption(world, lock, "Padlock", {-78, -28}, {32, 40}, icon_glyphs::kLock.text, 26,
          {1, 0.85f, 0.5f, 1})
      ->font = icon_glyphs::kFont;
  Caption(world, lock, "LockText", {14, -28}, {158, 46}, challenge_unlock::OpensLabel(k), 18,
          {1, 0.85f, 0.5f, 1});
  // The array counts from 0 but the challenges from 1: challenge 1 goes to slot 0, while the click
  // handlers above pass k itself.
  menu.challangeLevelsArr[k - 1] = e;
  return e;
}

// A setting row: a light card with its caption on the left and the widget's
// own look (switch or track) on the right.
GameObject* row(World& world, GameObject* card, const std::string& name, float y,
                const std::string& caption) {
  GameObject* r = Card(world, card, name, {0, y}, {400, 54}, kRowColor);
  // The label's box spans -190 to 70 in a row reaching from -200 to 200, so the left-aligned text
  // starts 10 pixels inside the edge.
  platform::Text* t = Caption(world, r, "Label", {-60, 0}, {260, 44}, caption, 22, kInk);
  t->alignment = platform::Text::Align::Left;
  return r;
}

// The three quality toggles act as one choice: the one tapped is on, the
// others off. The menu's own listeners come after these.
void oneOfThree(std::array<platform::Ref<platform::Toggle>, 3> toggles) {
  // Each listener takes its own copy of the three Refs, since it outlives this function's
  // parameter.
  for (size_t i = 0; i < toggles.size(); ++i)
    toggles[i]->onValueChanged.AddListener([toggles, i](bool on) {
      // The reported value is ignored: tapping the toggle that is already on turns it on again, so
      // the choice is never left empty. With HIGH on, a tap on LOW (i = 0) sets 0 on and 1 and 2
      // off. Setting them without notification keeps these listeners from calling each other in
      // turn.
      for (size_t j = 0; j < toggles.size(); ++j)
        if (platform::Toggle* t = toggles[j].get()) t->SetIsOnWithoutNotify(j == i);
      (void)on;
    });
}

void resetConfirmation(World& world, GameObject* root, GSF_MainMenu& menu,
                       GameObject* resetButton) {
  GameObject* panel = nullptr;
  GameObject* card = Dialog(world, root, "ResetConfirm", {440, 340}, "RESET PROGRESS?", &panel);
  Caption(world, card, "Body", {0, 30}, {380, 80},
          "Levels, coins, power-ups and packs go back to the start.", 22, kMutedInk);
  Button(world, card, "KeepButton", {-100, -100}, {180, 70}, "KEEP", kGrey, kWhite, hide(panel));
  GameObject* reset = Button(world, card, "ResetButton", {100, -100}, {180, 70}, "RESET", kStop,
                             kWhite, Call(menu, [](GSF_MainMenu& m) { m.ResetSaveData(); }));
  // Hiding is a second handler on the same button, separate from the menu call, so the dialog
  // closes even if the menu is gone.
  OnClick(reset, hide(panel));
  platform::Ref<GameObject> p(panel);
  // The settings' reset button only opens this dialog; the progress is reset by the RESET button
  // inside it.
  OnClick(resetButton, [p] {
    if (p) p->SetActive(true);
  });
}

}  // namespace

GameObject* BuildChallenges(World& world, GameObject* root, GSF_MainMenu& menu) {
  GameObject* panel = nullptr;
  GameObject* card = Dialog(world, root, "ChallengesPanel", {500, 820}, "CHALLENGES", &panel);
  // The loop runs from 1 up to and including the count, to match the k - 1 indexing in
  // challengeEntry.
  for (int k = 1; k <= GSF_MainMenu::kChallangeCount; ++k) challengeEntry(world, card, menu, k);
  Button(world, card, "CloseButton", {0, -364}, {220, 60}, "CLOSE", kGrey, kWhite, hide(panel));
  // Over the title, clear of the tiles.
  menu.challangeModeToast = ToastLine(world, card, "ChallengeToast", {0, 356});
  return panel;
}

GameObject* BuildSettings(World& world, GameObject* root, GSF_MainMenu& menu) {
  GameObject* panel = nullptr;
  GameObject* card = Dialog(world, root, "SettingsPanel", {460, 800}, "SETTINGS", &panel);
  GameObject* volume = row(world, card, "VolumeRow", 270, "VOLUME");
  GameObject* slider = Widget(world, volume, "Slider", {90, 0}, {190, 44});
  menu.sfxSlider = slider->AddComponent<platform::Slider>();
  // Initial values here are set without notification, so building the panel does not look like a
  // change made by the player.
  menu.sfxSlider->SetValueWithoutNotify(1);
  Caption(world, card, "Graphics", {0, 205}, {400, 36}, "GRAPHICS", 22, kMutedInk);
  const char* levels[] = {"LOW", "MEDIUM", "HIGH"};
  std::array<platform::Ref<platform::Toggle>, 3> toggles;
  // Index 0 is LOW and 2 is HIGH, both here and in the menu's qualityButtons, so the order of
  // levels must stay. The rows land at y = 150, 88 and 26, and HIGH starts as the one that is on.
  for (int i = 0; i < 3; ++i) {
    GameObject* r =
        row(world, card, std::string("Quality") + levels[i], 150 - 62.0f * i, levels[i]);
    toggles[i] = r->AddComponent<platform::Toggle>();
    toggles[i]->SetIsOnWithoutNotify(i == 2);
    menu.qualityButtons[i] = toggles[i];
  }
  oneOfThree(toggles);
  GameObject* vib = row(world, card, "VibrationRow", -50, "VIBRATION");
  menu.vibration = vib->AddComponent<platform::Toggle>();
  menu.vibration->SetIsOnWithoutNotify(true);
  Button(world, card, "ReportButton", {0, -112}, {400, 52}, "REPORT A PROBLEM", kBlue, kWhite,
         Call(menu, [](GSF_MainMenu& m) { m.reportProblem(); }), 22);
  // Opens the consent dialog again (the scene binds it to the dialog).
  Button(world, card, "PrivacyChoicesButton", {0, -172}, {400, 52}, "PRIVACY CHOICES", kBlue,
         kWhite, {}, 22);
  // Created with an empty handler because the confirmation does not exist yet; resetConfirmation
  // adds the click at the end.
  GameObject* reset = Button(world, card, "ResetProgressButton", {0, -232}, {400, 52},
                             "RESET PROGRESS", kStop, kWhite, {}, 22);
  GameObject* close = Button(world, card, "CloseButton", {-105, -310}, {190, 72}, "CLOSE", kGrey,
                             kWhite, Call(menu, [](GSF_MainMenu& m) { m.cancelSettings(); }));
  // CLOSE and SAVE differ in the menu method they call; both get the same hiding handler besides.
  OnClick(close, hide(panel));
  GameObject* save = Button(world, card, "SaveButton", {105, -310}, {190, 72}, "SAVE", kGo, kWhite,
                            Call(menu, [](GSF_MainMenu& m) { m.saveSettings(); }));
  OnClick(save, hide(panel));
  resetConfirmation(world, root, menu, reset);
  return panel;
}

void BuildExitDialog(World& world, GameObject* root, GSF_MainMenu& menu) {
  GameObject* panel = nullptr;
  // STAY hides the panel the call makes: bound to it once it is there.
  auto made = std::make_shared<platform::Ref<GameObject>>();
  BuildExitCard(
      world, root, "ExitDialogue",
      [made] {
        // The handler outlives this function, so it shares ownership of the holder instead of
        // referring to a local. The holder is empty until the call returns and is filled right
        // after.
        if (*made) (*made)->SetActive(false);
      },
      Call(menu, [](GSF_MainMenu& m) { m.Exit(); }), &panel);
  *made = platform::Ref<GameObject>(panel);
  menu.ExitDialogue = panel;
}

// The fill image goes out through `bar`, so the panel can be built without a menu;
// BuildLoadingScreen passes the menu's own field.
GameObject* BuildLoadingPanel(World& world, GameObject* root, platform::Ref<platform::Image>& bar) {
  GameObject* screen = Stretch(world, root, "LoadingScreen", false);
  screen->AddComponent<platform::Image>()->color = kNight;
  BuildTitle(world, screen, 160);
  GameObject* track =
      Card(world, screen, "BarTrack", {0, -120}, {412, 40}, {0.05f, 0.07f, 0.15f, 1});
  // At 400 by 28 inside a track of 412 by 40, the fill leaves a 6 pixel border all round.
  GameObject* fill = Card(world, track, "Fill", {0, 0}, {400, 28}, kSun);
  bar = fill->GetComponent<platform::Image>();
  bar->fillAmount = 0;
  Caption(world, screen, "LoadingText", {0, -175}, {400, 40}, front_texts::kLoading, 24, kWhite);
  return screen;
}

void BuildLoadingScreen(World& world, GameObject* root, GSF_MainMenu& menu) {
  menu.loadingscreen = BuildLoadingPanel(world, root, menu.fillbar);
}

}  // namespace menu_scene
