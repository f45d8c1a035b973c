#include "scenes/puzzle/puzzle_start.h"

#include "platform/world.h"
#include "progress/game_manager.h"
#include "progress/load_progress.h"
#include "progress/save_data.h"

namespace {

GameManager& loadedSession() {
  GameManager* session = GameManager::Instance();
  if (!session->Initialized || !SaveData::Instance()) LoadProgressRecord(true);
  return *session;
}

}  // namespace

void PreparePuzzleLevel(platform::World& world, int level) {
  GameManager& session = loadedSession();
  session.isChallangeLevel = false;
  SaveData::Instance()->ParkingLevel = level;
}

void PreparePuzzleChallenge(platform::World& world, int challenge) {
  GameManager& session = loadedSession();
  session.isChallangeLevel = true;
  session.CurrentChallangeLevel = challenge;
}
