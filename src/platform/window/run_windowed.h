#pragma once
// The windowed game: an SDL window with the OpenGL renderer, the real clock,
// mouse and touch input through the interface to the world, sound, haptics,
// screen sleep, app pause and quit. The app picks this or the headless loop
// at start; game code knows neither.
#include <functional>
#include <optional>
#include <string>

#include "platform/window/sdl_window.h"

namespace platform {

class World;

struct WindowOptions {
  WindowSpec window;
  // Writes a PNG of the game here once `screenshotAfter` seconds of the
  // engine's real clock have passed, then ends the run.
  std::string screenshotFile;
  double screenshotAfter = 1;
  // Timed pointer events to Replay (format: platform/input_script.h).
  std::string inputScriptFile;
  // Writes what each frame cost here at the end of the run (FrameRecorder).
  std::string frameTimesFile;
  // Ends the run after this many frames.
  std::optional<long> frames;
  // Runs once the window is open and the screen size is known, before the
  // first frame: the place to build the first scene.
  std::function<void(World&)> beforeFirstFrame;
};

struct WindowedRun {
  // False when no window could be opened (no display, no OpenGL): nothing ran.
  bool opened = false;
  int exitCode = 0;
  // Why the window did not open, or why the run failed.
  std::string error;
  long frames = 0;
  // When the first frame was on screen (its swap returned), in seconds of the
  // system's monotonic clock (CLOCK_MONOTONIC), so that a tool that started
  // the program can tell how long the start took; none if no frame was shown.
  std::optional<double> firstFrameShown;
};

WindowedRun RunWindowed(World& world, const WindowOptions& options);

}  // namespace platform
