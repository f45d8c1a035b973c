#include "puzzle_world/level_information.h"

#include "frontend/gsf_level_selection.h"
#include "frontend/gsf_main_menu.h"
#include "platform/game_object.h"
#include "platform/ui.h"
#include "progress/gsf_save_load.h"
#include "progress/save_data.h"
#include "progress/save_file_session.h"

namespace {
// The button listens from this long after its first frame, seconds of game time.
constexpr float kListenDelay = 0.25f;
}  // namespace

void LevelInformation::Start() {
  StartCoroutine(ListenAfterDelay());
}

platform::Sequence LevelInformation::ListenAfterDelay() {
  co_await platform::WaitForSeconds{kListenDelay};
  if (auto* button = GetComponent<platform::Button>())
    button->onClick.AddListener([this] { SetLevelToPlay(); });
}

void LevelInformation::SetLevelToPlay() {
  SaveData* save = SaveData::Instance(world());
  if (!save) return;
  // Replaying an earlier level does not take the player's progress back.
  PlayLevelKeepingProgress(world(), *save, levelNum);
  GSF_SaveLoad::SaveProgress(world());
  // Starting the puzzle mode is the main menu's play action, or the level
  // map's where the button stands on the map.
  if (GSF_MainMenu* menu = GSF_MainMenu::instance(world()))
    menu->onMenuPlayClick(0);
  else if (GSF_LevelSelection* map = GSF_LevelSelection::instance(world()))
    map->PlayLevel();
}
