// The menu's home screen: counters across the top, the title, the current
// vehicle, the mode buttons (entering one after another) and the links.
#include "ads/banner_clearance.h"
#include "frontend/active_components.h"
#include "frontend/current_pack_picture.h"
#include "frontend/gsf_main_menu.h"
#include "frontend/landscape_columns.h"
#include "frontend/scene_names.h"
#include "platform/world.h"
#include "progress/save_data.h"
#include "scenes/frontend/backdrop.h"
#include "scenes/frontend/menu_binding.h"
#include "scenes/frontend/menu_scene_parts.h"
#include "scenes/frontend/menu_widgets.h"

using namespace menu_widgets;
using menu_binding::Call;

namespace menu_scene {

namespace {

// Between two buttons of the staged entrance, seconds of real time.
constexpr float kEntranceStep = 0.06f;
constexpr Vec2 kPillSize{160, 56};
// The top bar, pixels below the screen's top edge, and the band under it
// that the title and the current vehicle share down to the play button's
// top (on the reference screen, above the bottom banner's strip).
constexpr float kTopBarY = -50;
constexpr Vec2 kTopBarSize{520, 70};
constexpr float kBandTop = kTopBarY - kTopBarSize.y / 2;
constexpr float kBandBottom = -432;
constexpr float kTitleY = -150;
constexpr float kHeroY = -326;
// In a wide window the title and vehicle move down and the buttons up, so
// both columns sit about the screen's middle, reference pixels; both are
// drawn larger there.
constexpr float kShowcaseRaise = -150;
constexpr float kButtonsRaise = 190;
constexpr float kWideScale = 1.15f;

platform::Text* counter(World& world, GameObject* bar, const std::string& name, float x,
                        const char* glyph, Color glyphColor) {
  GameObject* pill = Card(world, bar, name, {x, 0}, kPillSize, {0, 0, 0, 0.35f});
  GameObject* icon = Card(world, pill, "Icon", {-52, 0}, {44, 44}, glyphColor);
  Caption(world, icon, "Glyph", {0, 0}, {44, 44}, glyph, 24, kInk);
  platform::Text* value = Caption(world, pill, "Value", {22, 0}, {100, 44}, "0", 26, kWhite);
  value->alignment = platform::Text::Align::Left;
  return value;
}

void topBar(World& world, GameObject* safe, GSF_MainMenu& menu) {
  GameObject* bar = Widget(world, safe, "TopBar", {0, kTopBarY}, kTopBarSize);
  AnchorTop(bar);
  menu.availableCoins = counter(world, bar, "Coins", -175, "C", kSun);
  menu.availableCash = counter(world, bar, "Cash", 0, "$", kGo);
  menu.totalScore = counter(world, bar, "Score", 175, "\xE2\x98\x85", {0.55f, 0.75f, 1, 1});
}

// Child 0: the lock overlay; then the caption.
GameObject* lotButton(World& world, GameObject* parent, GSF_MainMenu& menu) {
  const Vec2 size{340, 80};
  GameObject* b = Card(world, parent, "LotModeButton", {0, -150}, size, kBlue, false);
  b->AddComponent<platform::Button>()->interactable = false;
  GameObject* lock = Card(world, b, "Lock", {0, 0}, size, kLockShade);
  lock->GetComponent<platform::Image>()->raycastTarget = false;
  Caption(world, lock, "LockText", {0, -20}, {300, 30}, "\xE2\x9C\x96 REACH LEVEL 31", 18,
          {1, 0.85f, 0.5f, 1});
  Caption(world, b, "Label", {0, 12}, {320, 40}, "LOT MANAGEMENT", 28, kWhite);
  OnClick(b, Call(menu, [](GSF_MainMenu& m) { m.onMenuPlayClick(1); }));
  menu.lotMngmntModeBtn = b;
  return b;
}

GameObject* squareButton(World& world, GameObject* parent, const std::string& name, float x,
                         const char* glyph, const std::string& caption, Color fill, Color ink) {
  GameObject* b = Card(world, parent, name, {x, -282}, {160, 120}, fill, false);
  b->AddComponent<platform::Button>();
  Caption(world, b, "Glyph", {0, 18}, {120, 56}, glyph, 44, ink);
  Caption(world, b, "Label", {0, -34}, {156, 32}, caption, 18, ink);
  return b;
}

void links(World& world, GameObject* safe, GSF_MainMenu& menu) {
  GameObject* row = Widget(world, safe, "Links", {0, 40}, {520, 56});
  AnchorBottom(row);
  // The night's blue lit a little, opaque: without a bottom banner the row
  // lies on the backdrop's road, whose stripes showed through a see-through
  // fill.
  const Color fill{0.24f, 0.27f, 0.39f, 1};
  Button(world, row, "RateUsButton", {-174, 0}, {164, 50}, "RATE US", fill, kWhite,
         Call(menu, [](GSF_MainMenu& m) { m.ShowRateUs(); }), 18);
  Button(world, row, "MoreFunButton", {0, 0}, {164, 50}, "MORE GAMES", fill, kWhite,
         Call(menu, [](GSF_MainMenu& m) { m.MoreFunBtn(); }), 18);
  Button(world, row, "PrivacyButton", {174, 0}, {164, 50}, "PRIVACY", fill, kWhite,
         Call(menu, [](GSF_MainMenu& m) { m.privacyBtn(); }), 18);
}

// Under a banner at the top of the screen the top bar moves down below it and
// the title and the vehicle's picture shrink into what is left above the
// buttons, so the counters stay readable and no press lands on the ad.
void clearTopBanner(GameObject* safe, GameObject* showcase, BannerClearance& clearance) {
  clearance.follow(*safe->findChild("TopBar")->GetComponent<platform::RectTransform>());
  for (const char* name : {"Title", "Subtitle", "CurrentVehicle"}) {
    GameObject* o = showcase->findChild(name);
    AnchorTop(o);
    clearance.squeeze(*o->GetComponent<platform::RectTransform>(), kBandTop, kBandBottom);
  }
}

}  // namespace

void BuildHome(World& world, GameObject* safe, GSF_MainMenu& menu, GameObject* challenges,
               GameObject* shop, GameObject* settings, BannerClearance& clearance) {
  topBar(world, safe, menu);
  // The title with the vehicle in use, and the buttons: one column in a tall
  // window, side by side in a wide one.
  GameObject* showcase = Stretch(world, safe, "Showcase");
  GameObject* buttons = Stretch(world, safe, "Buttons");
  auto* columns = safe->AddComponent<LandscapeColumns>();
  columns->left = showcase->GetComponent<platform::RectTransform>();
  columns->right = buttons->GetComponent<platform::RectTransform>();
  columns->leftRaise = kShowcaseRaise;
  columns->rightRaise = kButtonsRaise;
  columns->wideScale = kWideScale;
  BuildTitle(world, showcase, kTitleY);
  GameObject* hero = Card(world, showcase, "CurrentVehicle", {0, kHeroY}, {320, 160}, kWhite);
  auto* heroImage = hero->GetComponent<platform::Image>();
  heroImage->raycastTarget = false;
  auto* picture = hero->AddComponent<CurrentPackPicture>();
  picture->image = heroImage;
  for (int i = 0; i < GSF_MainMenu::kPackCount; ++i)
    picture->pictures.push_back(VehiclePackPicture(i));
  const SaveData* save = SaveData::Instance(world);
  heroImage->sprite = VehiclePackPicture(save ? save->currentVehiclePack : 0);
  GameObject* play = Button(world, buttons, "PlayButton", {-50, -40}, {240, 100}, "PLAY", kGo,
                            kWhite, Call(menu, [](GSF_MainMenu& m) { m.onMenuPlayClick(0); }), 48);
  play->SetActive(false);
  // Beside it, the map of the levels, to replay one for its stars.
  GameObject* map = Card(world, buttons, "LevelsButton", {125, -40}, {90, 100}, kSun, false);
  map->AddComponent<platform::Button>();
  Caption(world, map, "Glyph", {0, 14}, {80, 50}, "\xE2\x96\xA6", 40, kInk);
  Caption(world, map, "Label", {0, -30}, {88, 26}, "LEVELS", 16, kInk);
  OnClick(map, Call(menu, [](GSF_MainMenu& m) {
            m.StartCoroutine(m.loadScene(scene_names::kLevelSelection));
          }));
  GameObject* lot = lotButton(world, buttons, menu);
  GameObject* chal = squareButton(world, buttons, "ChallengesButton", -176, "\xE2\x98\x85",
                                  "CHALLENGES", {0.6f, 0.36f, 0.9f, 1}, kWhite);
  GameObject* garage = squareButton(world, buttons, "GarageButton", 0, "$", "GARAGE", kSun, kInk);
  GameObject* gear = squareButton(world, buttons, "SettingsButton", 176, "\xE2\x9A\x99", "SETTINGS",
                                  {0.3f, 0.42f, 0.6f, 1}, kWhite);
  platform::Ref<GameObject> c(challenges), st(settings);
  OnClick(chal, [c] {
    if (c) c->SetActive(true);
  });
  OnClick(garage, Call(menu, [](GSF_MainMenu& m) { m.OpenStorePanel(0); }));
  platform::Ref<GameObject> sh(shop);
  OnClick(garage, [sh] {
    if (sh) sh->SetActive(true);
  });
  OnClick(gear, [st] {
    if (st) st->SetActive(true);
  });
  links(world, safe, menu);
  clearTopBanner(safe, showcase, clearance);
  auto* entrance = world.CreateObject("Entrance")->AddComponent<ActiveComponents>();
  entrance->delayValue = kEntranceStep;
  for (GameObject* o : {play, map, lot, chal, garage, gear})
    entrance->componentsToEnableWithDelay.emplace_back(o);
}

}  // namespace menu_scene
