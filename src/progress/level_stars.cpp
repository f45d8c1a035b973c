#include "progress/level_stars.h"

#include <algorithm>
#include <string>

#include "platform/prefs.h"

namespace {

std::string starsKey(int level) {
  return kLevelStarsKey + std::to_string(level);
}

}  // namespace

int StarsFor(int moves, int minimum) {
  if (minimum <= 0) return 0;
  if (moves <= minimum) return kMaxStars;
  // The slack for two stars: a quarter of the minimum, rounded up, and at least 2.
  const int slack = std::max(2, (minimum + 3) / 4);
  return moves - minimum <= slack ? 2 : 1;
}

int BestStars(const platform::PlayerPrefs& prefs, int level) {
  return std::clamp(prefs.GetInt(starsKey(level), 0), 0, kMaxStars);
}

void RecordStars(platform::PlayerPrefs& prefs, int level, int stars) {
  if (stars > BestStars(prefs, level)) prefs.SetInt(starsKey(level), stars);
}
