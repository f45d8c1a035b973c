#include "scenes/level_selection/level_selection_scene.h"

#include <string>

#include "ads/banner_clearance.h"
#include "content/icon_glyphs.h"
#include "frontend/gsf_level_selection.h"
#include "frontend/scene_names.h"
#include "platform/world.h"
#include "progress/game_manager.h"
#include "puzzle_world/level_information.h"
#include "scenes/frontend/backdrop.h"
#include "scenes/frontend/exit_question_panel.h"
#include "scenes/frontend/menu_scene_parts.h"
#include "scenes/frontend/menu_widgets.h"

using namespace menu_widgets;

namespace {

constexpr int kColumns = 6;
// Reference pixels: the bar at the top of the safe area, the tiles below it.
constexpr float kBarY = -45;
constexpr Vec2 kBarSize{520, 70};
constexpr Vec2 kTileSize{78, 62};
constexpr Vec2 kTileStep{86, 68};
constexpr float kFirstRowY = menu_scene::kHalfHeight - 100 - kTileSize.y / 2;

platform::Text* iconCaption(World& world, GameObject* parent, const std::string& name, Vec2 at,
                            Vec2 size, const std::string& glyphs, int fontSize, Color color) {
  platform::Text* t = Caption(world, parent, name, at, size, glyphs, fontSize, color);
  t->font = icon_glyphs::kFont;
  return t;
}

void bar(World& world, GameObject* safe, GSF_LevelSelection& map) {
  GameObject* top = Widget(world, safe, "TopBar", {0, kBarY}, kBarSize);
  AnchorTop(top);
  platform::Ref<GSF_LevelSelection> self(&map);
  GameObject* back = Button(world, top, "BackButton", {-kBarSize.x / 2 + 45, 0}, {90, 60}, "",
                            kBlue, kWhite, [self] {
                              if (self) self->Back();
                            });
  iconCaption(world, back, "Glyph", {0, 0}, {60, 56}, icon_glyphs::kBack.text, 40, kWhite);
  Caption(world, top, "Title", {0, 0}, {240, 60}, "LEVELS", 40, kSun);
  map.totalStars = Caption(world, top, "TotalStars", {kBarSize.x / 2 - 80, 0}, {160, 56}, "", 24);
}

// Child 0 "Face": the tile's colour; then number, stars, the boss's crown
// and the lock over it all.
LevelTile* tile(World& world, GameObject* grid, int n) {
  const int column = (n - 1) % kColumns, row = (n - 1) / kColumns;
  const Vec2 at{(column - (kColumns - 1) / 2.0f) * kTileStep.x, kFirstRowY - row * kTileStep.y};
  GameObject* t = Card(world, grid, "Level" + std::to_string(n), at, kTileSize, kBlue);
  t->AddComponent<platform::Button>();
  auto* info = t->AddComponent<LevelInformation>();
  info->levelNum = n;
  auto* view = t->AddComponent<LevelTile>();
  view->levelNum = n;
  view->face = t->GetComponent<platform::Image>();
  Caption(world, t, "Number", {0, 11}, {70, 34}, std::to_string(n), 26, kWhite);
  // The stars drawn with the icon font, whose star fills its size: the
  // interface font's stars were 8 px across at 16 px and hard to count.
  view->starWon = icon_glyphs::kStar.text;
  view->starNotWon = icon_glyphs::kStarOutline.text;
  view->stars = iconCaption(world, t, "Stars", {0, -18}, {74, 26},
                            StarsText(0, view->starWon, view->starNotWon), 18, kSun);
  if (IsBossLevelNumber(n))
    Caption(world, t, "Boss", {-kTileSize.x / 2 + 12, kTileSize.y / 2 - 11}, {22, 22},
            "\xE2\x99\x9B", 18, kWhite);
  // A locked tile keeps its number readable; the lock stands where stars would.
  GameObject* lock = Card(world, t, "Lock", {0, 0}, kTileSize, {0.06f, 0.08f, 0.16f, 0.55f});
  lock->GetComponent<platform::Image>()->raycastTarget = false;
  iconCaption(world, lock, "Glyph", {0, -17}, {30, 24}, icon_glyphs::kLock.text, 20, kGrey);
  view->lock = lock;
  return view;
}

}  // namespace

void BuildLevelSelectionScene(World& world) {
  auto scope = world.construction();
  GameObject* root = BuildBackdrop(world, "MapCanvas");
  GameObject* safe = Stretch(world, root, "SafeArea");
  safe->AddComponent<platform::SafeAreaLayout>();
  auto* map = world.CreateObject("GSF_LevelSelection")->AddComponent<GSF_LevelSelection>();
  bar(world, safe, *map);
  GameObject* grid = Stretch(world, safe, "Tiles");
  for (int n = 1; n <= GameManager::totalParkingLevels; ++n)
    map->tiles.emplace_back(tile(world, grid, n));
  // Under a banner at the top the bar moves down below it and the tiles
  // shrink into what is left, so no tap meant for a level opens the ad.
  auto* clearance = safe->AddComponent<BannerClearance>();
  clearance->follow(*safe->findChild("TopBar")->GetComponent<platform::RectTransform>());
  clearance->squeeze(*grid->GetComponent<platform::RectTransform>(), menu_scene::kHalfHeight - 90,
                     -menu_scene::kHalfHeight);
  map->loadingscreen = menu_scene::BuildLoadingPanel(world, root, map->fillbar);
  map->exitQuestion = BuildExitQuestion(world);
}

void RegisterLevelSelectionScene(World& world) {
  world.scenes().registerScene(scene_names::kLevelSelection, BuildLevelSelectionScene);
}
