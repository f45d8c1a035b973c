#pragma once
// The session controller's fixed texts and numbers.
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

// Every eleventh regular level is a boss level.
inline constexpr int kBossLevelEvery = 11;
inline constexpr int kTotalLevels = 66;
// Regular levels that show the pedestrian notice, with entries 0, 1, 2.
inline constexpr int kPedestrianNoticeLevels[3] = {16, 26, 32};

}  // namespace puzzle_texts
