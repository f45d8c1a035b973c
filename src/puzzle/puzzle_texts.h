#pragma once
// The session controller's fixed texts and numbers.
#include <string>

#include "frontend/challenge_unlock.h"

namespace puzzle_texts {

inline constexpr const char* kLevelLabel = "LEVEL  #  ";
inline constexpr const char* kBossLevelLabel = "BOSS LEVEL #  ";
inline constexpr const char* kChallengeLabel = "CHALLENGE #  ";
// The challenge introduction, by challenge number modulo 3 (0, 1, 2).
inline constexpr const char* kChallengeIntro[3] = {
    "SOLVE THE PUZZLE TO TAKE OUT THE POLICE VAN",
    "SOLVE THE PUZZLE TO TAKE OUT THE AMBULANCE",
    "SOLVE THE PUZZLE TO TAKE OUT THE POLICE CAR",
};
// Preference holding the master volume 0..1.
inline constexpr const char* kMasterVolumeKey = "MASTER_VOLUME";

// Which of the three out-of-moves comments (far, on the way, close) fits a
// player who ran out with `parked` of `total` vehicles out: "so close" only
// with one vehicle left, never after moves that took none out.
inline int OutOfMovesComment(int parked, int total) {
  if (parked <= 0) return 0;
  return total - parked <= 1 ? 2 : 1;
}

// Every eleventh regular level is a boss level.
inline constexpr int kBossLevelEvery = 11;
inline constexpr int kTotalLevels = 66;
// Regular levels that show the pedestrian notice, with entries 0, 1, 2.
inline constexpr int kPedestrianNoticeLevels[3] = {16, 26, 32};

// Toasts.
inline constexpr const char* kNotEnoughCoinsForChallenge =
    "Not enough coins to play this challange";
inline constexpr const char* kNotEnoughCoinsForPowerUp = "Not enough coins for this purchase";
inline constexpr const char* kVideoNotAvailable = "Video not available at the moment";
// Follows the price on the power-up buy panel.
inline constexpr const char* kCoinsSuffix = " COINS";
inline constexpr const char* kAdaptiveBannerLog =
    "Adaptive Banner is called after interstitial is closed";
// Toasts stay this long, seconds.
inline constexpr float kToastSeconds = 2;

// Coins and score (integers).
inline constexpr int kCoinsPerVehicle = 50;
inline constexpr int kScorePerVehicle = 75;
inline constexpr int ChallengePrice(int n) {
  return 200 * n + 200;
}
inline constexpr int ChallengeReward(int n) {
  return 200 * n + 600;
}
inline constexpr int kChallenges = 10;
// Challenge n opens once ParkingLevel passes 10 * n (frontend/challenge_unlock.h).
inline constexpr int kChallengeOpensEvery = challenge_unlock::kOpensEvery;
// On a locked challenge's tile, and the toast when it is tapped.
inline std::string ChallengeOpensLabel(int n) {
  return challenge_unlock::OpensLabel(n);
}
inline std::string LockedChallengeMessage(int n) {
  return challenge_unlock::LockedMessage(n, ChallengePrice(n));
}
// What failed, on the revive and failure panels.
inline constexpr const char* kPedestrianHitReason = "YOU HIT A PEDESTRIAN!";
inline constexpr const char* kOutOfMovesReason = "OUT OF MOVES!";
// Moves given by the extra-moves video.
inline constexpr int kExtraMoves = 5;
// The level whose completion shows the lot-management invitation.
inline constexpr int kLotInvitationLevel = 30;

}  // namespace puzzle_texts
