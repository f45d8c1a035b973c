#pragma once
// Graphics quality levels 0..2 (0: no shadows and a lower render scale,
// 1: shadows, 2: soft shadows and everything else) and the preset chosen
// from the device's memory.
namespace platform {
class World;
}

namespace quality_settings {
inline constexpr int kLowest = 0;
inline constexpr int kHighest = 2;
// Memory sizes where the presets change, megabytes.
inline constexpr int kMediumFromMegabytes = 4096;
inline constexpr int kHighFromMegabytes = 6144;
}  // namespace quality_settings

// 0 up to 4095 MB, 1 from 4096 to 6143 MB, 2 from 6144 MB.
int QualityLevelForMemory(int megabytes);
// Applies level `level` (clamped to 0..2). The costly changes (rebuilding
// what depends on the level) are the renderer's; it applies every level at
// its next frame, so the flag only says what the caller asked for.
void SetQualityLevel(platform::World& world, int level, bool applyExpensiveChanges);
// At start: the stored "QualityLevel" when there is one, else the preset of
// the device's memory.
void ApplyStartQualityLevel(platform::World& world);
