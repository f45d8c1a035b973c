/*
 * Builds event names, and one parameter value, by appending decimal numbers to the header's
 * prefixes. Two private helpers do the joining; the public functions choose the prefix and whether
 * a number goes in as given or, for a lot level index, raised by one.
 */
#include "ads/analytics/analytics_events.h"

namespace analytics_events {
namespace {
std::string numbered(const char* prefix, int number) {
  return prefix + std::to_string(number);
}

std::string lotPurchase(const char* prefix, int lotLevelIndex, int count) {
  // Index 0 with count 3 after "parklotpurchased_" gives "parklotpurchased_1_3". Without the
  // separator, level 1 with count 12 and level 11 with count 2 would both end in 112.
  return numbered(prefix, lotLevelIndex + 1) + kPurchaseSeparator + std::to_string(count);
}
}  // namespace

std::string LevelStartedEvent(int levelNum) {
  return numbered(kLevelStarted, levelNum);
}
std::string LevelCompletedEvent(int levelNum) {
  return numbered(kLevelCompleted, levelNum);
}
std::string ModeCompletedEvent(int levelNum) {
  return numbered(kModeCompleted, levelNum);
}
std::string LevelFailedEvent(int levelNum) {
  return numbered(kLevelFailed, levelNum);
}

std::string ChallangeLevelStartedEvent(int challenge) {
  return numbered(kChallangeLevelStarted, challenge);
}
std::string ChallangeLevelCompletedEvent(int challenge) {
  return numbered(kChallangeLevelCompleted, challenge);
}
std::string ChallangeLevelFailedEvent(int challenge) {
  return numbered(kChallangeLevelFailed, challenge);
}

std::string HintUsedEvent(int levelNum) {
  return numbered(kHintUsed, levelNum);
}

std::string ChallangeHintUsedEvent(int challenge) {
  return numbered(kChallangeHintUsed, challenge);
}

std::string LotLevelStartedEvent(int lotLevelIndex) {
  // The index is raised here, so callers pass it untouched: 0 gives "lm_startedlvl_1".
  return numbered(kLotLevelStarted, lotLevelIndex + 1);
}
std::string ParkLotPurchasedEvent(int lotLevelIndex, int parkingSlotsToActivate) {
  return lotPurchase(kParkLotPurchased, lotLevelIndex, parkingSlotsToActivate);
}
std::string StandLotPurchasedEvent(int lotLevelIndex, int startStandsToActivate) {
  return lotPurchase(kStandLotPurchased, lotLevelIndex, startStandsToActivate);
}
std::string NextLevelPurchasedEvent(int lotLevelNumber) {
  // Takes a level number, not an index; an index passed here would name the level one too low.
  return numbered(kNextLevelPurchased, lotLevelNumber);
}
std::string VideoCountValue(int count) {
  return numbered(kVideoCount, count);
}

}  // namespace analytics_events
