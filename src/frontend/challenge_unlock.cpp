/*
 * The wording and the level named both rest on one test against the last level, so tile and toast
 * agree.
 */
#include "frontend/challenge_unlock.h"

#include "progress/game_manager.h"
#include "progress/save_data.h"

namespace challenge_unlock {

namespace {
constexpr int kLastLevel = GameManager::totalParkingLevels;

// With 66 levels, challenge 6 needs level 60 and gives false; challenge 7 would need 70 and gives
// true.
bool pastTheLevels(int k) {
  return kOpensEvery * k >= kLastLevel;
}
}  // namespace

// Strictly greater: challenge 3 is still locked at ParkingLevel 30 and opens at 31.
bool IsOpen(const SaveData& save, int k) {
  return save.ParkingLevel > kOpensEvery * k || save.ZazurirEvuModeCompleted;
}

int OpensAfter(int k) {
  return pastTheLevels(k) ? kLastLevel : kOpensEvery * k;
}

std::string OpensLabel(int k) {
  if (pastTheLevels(k)) return "AFTER ALL " + std::to_string(kLastLevel) + " LEVELS";
  return "AFTER LEVEL " + std::to_string(OpensAfter(k));
}

std::string LockedMessage(int k, int price) {
  const std::string rest =
      " TO OPEN CHALLENGE " + std::to_string(k) + " (ENTRY " + std::to_string(price) + " COINS)";
  if (pastTheLevels(k)) return "FINISH ALL " + std::to_string(kLastLevel) + " LEVELS" + rest;
  return "FINISH LEVEL " + std::to_string(OpensAfter(k)) + rest;
}

}  // namespace challenge_unlock
