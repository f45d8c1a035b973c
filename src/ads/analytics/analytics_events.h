#pragma once
// The catalogue of analytics events. Every event carries one text parameter
// whose name is the event's own name. Numbers are appended in plain decimal
// digits with no separator unless the prefix ends in one.
#include <string>

namespace analytics_events {

// --- event names, or prefixes completed by a number ---
inline constexpr char kMenuStarted[] = "menu_started";
inline constexpr char kMenuEnded[] = "menu_ended";
inline constexpr char kLevelStarted[] = "pj_level_started";
inline constexpr char kChallangeLevelStarted[] = "pj_challangelevel_started_";
inline constexpr char kLevelCompleted[] = "pj_level_completed";
inline constexpr char kModeCompleted[] = "pj_mode_completed";
inline constexpr char kChallangeLevelCompleted[] = "pj_challangelevel_completed_";
inline constexpr char kLevelFailed[] = "pj_level_failed";
inline constexpr char kChallangeLevelFailed[] = "pj_challangelevel_failed_";
inline constexpr char kLotLevelStarted[] = "lm_startedlvl_";
inline constexpr char kParkLotPurchased[] = "parklotpurchased_";
inline constexpr char kStandLotPurchased[] = "standlotpurchased_";
inline constexpr char kNextLevelPurchased[] = "nextlvlpurchased_";
inline constexpr char kVideoShownThree[] = "video_shown_three";
inline constexpr char kVideoShownFive[] = "video_shown_five";
inline constexpr char kHintUsed[] = "pj_hint_used";
inline constexpr char kChallangeHintUsed[] = "pj_challangelevel_hint_used_";
// Between the lot level and the count in the purchase events.
inline constexpr char kPurchaseSeparator[] = "_";

// --- parameter values ---
inline constexpr char kStarted[] = "started";
inline constexpr char kEnded[] = "ended";
inline constexpr char kCompleted[] = "completed";
inline constexpr char kFinished[] = "finished";
inline constexpr char kFailed[] = "failed";
inline constexpr char kParkPointPurchased[] = "parkpointpurchased";
inline constexpr char kStandPointPurchased[] = "standpointpurchased";
inline constexpr char kNextPurchased[] = "nextpurchased";
inline constexpr char kUsed[] = "used";
// Followed by the count; the trailing space belongs to the value.
inline constexpr char kVideoCount[] = "video_count ";

// --- composed names; `levelNum` is the puzzle level's own number, `challenge`
// the challenge number 1..10 ---
std::string LevelStartedEvent(int levelNum);
std::string LevelCompletedEvent(int levelNum);
std::string ModeCompletedEvent(int levelNum);
std::string LevelFailedEvent(int levelNum);
std::string ChallangeLevelStartedEvent(int challenge);
std::string ChallangeLevelCompletedEvent(int challenge);
std::string ChallangeLevelFailedEvent(int challenge);
// A hint was shown on a regular level or a challenge.
std::string HintUsedEvent(int levelNum);
std::string ChallangeHintUsedEvent(int challenge);
// The lot events take the controller's 0-based level index; the name carries
// index + 1.
std::string LotLevelStartedEvent(int lotLevelIndex);
std::string ParkLotPurchasedEvent(int lotLevelIndex, int parkingSlotsToActivate);
std::string StandLotPurchasedEvent(int lotLevelIndex, int startStandsToActivate);
// The lot level number after the purchase, as it is.
std::string NextLevelPurchasedEvent(int lotLevelNumber);
// "video_count 3".
std::string VideoCountValue(int count);

}  // namespace analytics_events
