#pragma once
// Stars for a win, against the fewest moves the level can be won in: three
// at the minimum, two up to max(2, ceil(minimum / 4)) moves above it, one
// beyond. The best a level earned is kept in the preferences
// ("LevelStars" followed by the level number), never lowered.
namespace platform {
class PlayerPrefs;
}

inline constexpr int kMaxStars = 3;
// Followed by the regular level 1..66: the most stars a win of it earned.
inline constexpr const char* kLevelStarsKey = "LevelStars";

// 1 to 3; 0 when the minimum is unknown (0 or less).
int StarsFor(int moves, int minimum);
// The best stars of regular level `level` so far, 0 when never won.
int BestStars(const platform::PlayerPrefs& prefs, int level);
// Keeps `stars` for `level` when they beat the best so far.
void RecordStars(platform::PlayerPrefs& prefs, int level, int stars);
