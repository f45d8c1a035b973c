#pragma once
// Runs the capture tool on an authoring scene headless, in a world of its
// own on the engine's virtual clock, the way the scene would run in the
// authoring environment.
#include <string>

#include "capture/authoring_scene.h"
#include "puzzle_world/level_data.h"

namespace capture {

// Frames of 1/60 s the capture may take: a minute of game time, far more
// than the 0.01 s per vehicle and barrier and the 0.2 s route wait need.
inline constexpr int kDefaultFrameLimit = 3600;

// Fills `captured` with `asset` as the capture leaves it. It waits for the
// "Save Completed" line and for the route copy, which may end later: the
// routes are part of the asset. An asset already stored comes back as it
// is. False, with `error` saying why (the scene's problem, or the frame
// limit), when the capture did not complete; `captured` is then unchanged.
bool CaptureLevel(const AuthoringScene& scene, const LevelData& asset, LevelData& captured,
                  std::string& error, int frameLimit = kDefaultFrameLimit);

}  // namespace capture
