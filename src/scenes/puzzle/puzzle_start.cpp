/*
 * Sets the session state for the next puzzle load. Both entry points fetch the session with its
 * record loaded first, then set the challenge flag, so the load cannot overwrite their choice.
 */
#include "scenes/puzzle/puzzle_start.h"

#include "platform/world.h"
#include "progress/game_manager.h"
#include "progress/load_progress.h"
#include "progress/save_data.h"
#include "progress/save_file_session.h"

namespace {

GameManager& loadedSession(platform::World& world) {
  GameManager& session = GameManager::Instance(world);
  // Either condition triggers the load, because PreparePuzzleLevel dereferences SaveData straight
  // afterwards.
  if (!session.Initialized || !SaveData::Instance(world)) LoadProgressRecord(world, true);
  return session;
}

}  // namespace

void PreparePuzzleLevel(platform::World& world, int level) {
  GameManager& session = loadedSession(world);
  session.isChallangeLevel = false;
  PlayLevelKeepingProgress(world, *SaveData::Instance(world), level);
}

void PreparePuzzleChallenge(platform::World& world, int challenge) {
  GameManager& session = loadedSession(world);
  session.isChallangeLevel = true;
  session.CurrentChallangeLevel = challenge;
}
