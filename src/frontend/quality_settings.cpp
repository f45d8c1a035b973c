/*
 * Chooses the start graphics level and writes it to the app state. A stored preference wins over
 * the memory preset, and both go through the same clamp, so a stored 7 is applied as 2.
 */
#include "frontend/quality_settings.h"

#include <algorithm>

#include "frontend/pref_keys.h"
#include "platform/world.h"

int QualityLevelForMemory(int megabytes) {
  if (megabytes >= quality_settings::kHighFromMegabytes) return 2;
  if (megabytes >= quality_settings::kMediumFromMegabytes) return 1;
  return 0;
}

void SetQualityLevel(platform::World& world, int level, bool /*applyExpensiveChanges*/) {
  world.app().qualityLevel =
      std::clamp(level, quality_settings::kLowest, quality_settings::kHighest);
}

void ApplyStartQualityLevel(platform::World& world) {
  const platform::PlayerPrefs& prefs = world.prefs();
  const int level = prefs.HasKey(pref_keys::kQualityLevel)
                        ? prefs.GetInt(pref_keys::kQualityLevel)
                        : QualityLevelForMemory(world.app().systemMemorySize);
  SetQualityLevel(world, level, true);
}
