#include "progress/load_progress.h"

#include <memory>

#include "progress/game_manager.h"
#include "progress/gsf_save_load.h"
#include "progress/save_data.h"

void LoadProgressRecord(bool markInitialized) {
  SaveData::SetInstance(std::make_shared<SaveData>());
  GSF_SaveLoad::LoadProgress();
  if (!markInitialized) return;
  if (GameManager* session = GameManager::Instance()) session->Initialized = true;
}
