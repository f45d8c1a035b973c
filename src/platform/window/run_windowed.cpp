/*
 * Opens the window, starts the loop and runs it, returning early with the error if either step
 * fails; the window is declared first so that it outlives the loop.
 */
#include "platform/window/run_windowed.h"

#include "platform/window/windowed_loop.h"
#include "platform/world.h"

namespace platform {

WindowedRun RunWindowed(World& world, const WindowOptions& options) {
  WindowedRun result;
  SdlWindow window;
  if (!window.open(options.window, &result.error)) return result;
  WindowedLoop loop(world, options, window);
  if (!loop.start(&result.error, &result.exitCode)) {
    result.opened = true;
    return result;
  }
  if (options.beforeFirstFrame) options.beforeFirstFrame(world);
  return loop.run();
}

}  // namespace platform
