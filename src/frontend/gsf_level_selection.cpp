/*
 * Runs the level map: it reads the progress record, paints each tile from that record and from the
 * stars in the preferences, and loads the scene the player picks. Start reads the record before it
 * calls Refresh, because the tiles show whatever record is current. PlayLevel and Back share one
 * coroutine, and its handle `async` both marks a load as under way and feeds the bar that Update
 * fills.
 */
#include "frontend/gsf_level_selection.h"

#include <algorithm>

#include "ads/my_ads_manager.h"
#include "frontend/gsf_main_menu.h"
#include "frontend/scene_names.h"
#include "frontend/screen_fader.h"
#include "platform/world.h"
#include "progress/game_manager.h"
#include "progress/level_stars.h"
#include "progress/load_progress.h"
#include "progress/save_data.h"

namespace {

// Tiles' faces: an open level, the one to play next, a boss, a locked one.
constexpr platform::Color kOpen{0.22f, 0.52f, 0.95f, 1};
constexpr platform::Color kCurrent{0.27f, 0.78f, 0.36f, 1};
constexpr platform::Color kBoss{0.86f, 0.3f, 0.22f, 1};
constexpr float kFadeOutSeconds = 1;

}  // namespace

std::string StarsText(int best, const std::string& won, const std::string& notWon) {
  std::string text;
  // A best of 2 out of 3 gives two won marks and one hollow.
  for (int i = 0; i < kMaxStars; ++i) text += i < best ? won : notWon;
  return text;
}

void LevelTile::Show(bool open, int best, bool current) {
  if (lock) lock->SetActive(!open);
  if (stars) {
    stars->text = StarsText(best, starWon, starNotWon);
    stars->gameObject().SetActive(open);
  }
  if (auto* b = GetComponent<platform::Button>()) b->interactable = open;
  // Current wins over boss: with ParkingLevel at 11, tile 11 has the current colour and turns to
  // the boss colour once the player is past it.
  if (face) face->color = current ? kCurrent : IsBossLevelNumber(levelNum) ? kBoss : kOpen;
}

GSF_LevelSelection* GSF_LevelSelection::instance(const platform::World& world) {
  return world.registered<GSF_LevelSelection>();
}

void GSF_LevelSelection::Awake() {
  // An instance already registered keeps its place.
  if (!instance(world())) world().registerInstance(this);
}

void GSF_LevelSelection::Start() {
  // The map shows the progress kept in the save file, as the menu does.
  LoadProgressRecord(world(), true);
  if (ScreenFader* fader = ScreenFader::Instance(world()))
    fader->FadeOut(kFadeOutSeconds, {}, true);
  world().time().timeScale = 1;
  Refresh();
}

void GSF_LevelSelection::Refresh() {
  const SaveData* save = SaveData::Instance(world());
  if (!save) return;
  const platform::PlayerPrefs& prefs = world().prefs();
  int earned = 0;
  for (const auto& tile : tiles) {
    if (!tile) continue;
    const int n = tile->levelNum;
    const int best = BestStars(prefs, n);
    // The sum covers the levels that have a tile, while the maximum comes from totalParkingLevels;
    // the two agree only if the tiles cover each level once.
    earned += best;
    // With ParkingLevel 5, tiles 1 to 5 are open and 5 is current.
    tile->Show(save->ZazurirEvuModeCompleted || n <= save->ParkingLevel, best,
               n == save->ParkingLevel);
  }
  if (totalStars)
    totalStars->text = "\xE2\x98\x85 " + std::to_string(earned) + " / " +
                       std::to_string(GameManager::totalParkingLevels * kMaxStars);
}

void GSF_LevelSelection::Update() {
  // The back key goes to the menu; a window close is left to the exit
  // question, and so is the back that closes it again.
  using Request = platform::Application::BackRequest;
  const bool asked = exitQuestion && exitQuestion->asking();
  // The request is looked at first and taken only when used; taking it sooner would swallow a
  // close meant for the exit question.
  if (world().app().backRequest == Request::Key && !asked) {
    world().app().TakeBackRequest();
    Back();
  }
  if (async && fillbar) fillbar->fillAmount = GSF_MainMenu::LoadingBarFill(async->progress());
}

void GSF_LevelSelection::PlayLevel() {
  if (!async) StartCoroutine(load(scene_names::kPuzzle));
}

void GSF_LevelSelection::Back() {
  if (!async) StartCoroutine(load(scene_names::kMainMenu));
}

platform::Sequence GSF_LevelSelection::load(const char* scene) {
  if (MyAdsManager* ads = MyAdsManager::instance(world())) ads->HideAdmobBanner();
  if (loadingscreen) loadingscreen->SetActive(true);
  async = world().scenes().LoadSceneAsync(scene);
  // The local handle keeps the operation alive across the frames waited.
  const std::shared_ptr<platform::AsyncOperation> op = async;
  while (!op->isDone()) co_await platform::NextFrame{};
}
