// The main menu's first frame after the splash: from the moment the splash
// asks for the menu's asynchronous load to the end of the first frame drawn
// with the menu (its pack pictures included), in the window at 540 x 960.
// Needs a display: run it under `xvfb-run -a -s "-screen 0 1280x1280x24"`;
// without one it skips itself. The frames run back to back on the real
// clock, as the game's loop runs them when it is not waiting for vsync.
#include <benchmark/benchmark.h>
#include <epoxy/gl.h>

#include <chrono>
#include <cstdlib>
#include <string>

#include "content/game_content.h"
#include "frontend/scene_names.h"
#include "platform/ads_sim/ad_networks.h"
#include "platform/log.h"
#include "platform/render/renderer.h"
#include "platform/window/sdl_window.h"
#include "platform/world.h"
#include "scenes/process_objects.h"
#include "scenes/register_scenes.h"

namespace {

constexpr int kWidth = 540, kHeight = 960;
using Clock = std::chrono::steady_clock;

struct Screen {
  platform::SdlWindow window;
  platform::Renderer renderer;

  bool open(benchmark::State& state) {
    const char* display = std::getenv("DISPLAY");
    if (!display || !*display) {
      state.SkipWithError("no display; run under xvfb-run -a -s \"-screen 0 1280x1280x24\"");
      return false;
    }
    platform::WindowSpec spec;
    spec.width = kWidth;
    spec.height = kHeight;
    std::string error;
    if (!window.open(spec, &error) || !renderer.init(window.gles(), &error)) {
      state.SkipWithError(("no window: " + error).c_str());
      return false;
    }
    return true;
  }
};

// One run of the game up to the splash's end: the process objects, the
// splash scene, a few frames.
struct Run {
  explicit Run(Screen& screen) : screen_(screen) {
    world.screen().width = kWidth;
    world.screen().height = kHeight;
    platform::ConfigureAdNetworks(world, platform::DefaultAdNetworksConfig());
    content::RegisterGameContent(world);
    RegisterScenes(world);
    CreateProcessObjects(world);
    world.setDrawHook([this] { screen_.renderer.render(world, kWidth, kHeight); });
    world.scenes().buildNow(world, scene_names::kSplash);
    for (int i = 0; i < 10; ++i) frame();
  }
  void frame() {
    const auto now = Clock::now();
    const double dt = std::chrono::duration<double>(now - last_).count();
    last_ = now;
    world.RunFrame(std::min(dt, 0.25));
    screen_.window.swap();
    glFinish();
  }

  platform::World world;

 private:
  Screen& screen_;
  Clock::time_point last_ = Clock::now();
};

void BM_MenuFirstFrameAfterSplash(benchmark::State& state) {
  Screen screen;
  if (!screen.open(state)) return;
  platform::Debug::SetEcho(false);
  double frames = 0;
  for (auto _ : state) {
    state.PauseTiming();
    Run run(screen);
    state.ResumeTiming();
    const auto t0 = Clock::now();
    run.world.scenes().LoadSceneAsync(scene_names::kMainMenu);
    // The load works its frames; the frame after the activation is the
    // menu's first drawn frame.
    int n = 0;
    while (run.world.scenes().activeSceneName() != scene_names::kMainMenu) {
      run.frame();
      ++n;
    }
    run.frame();
    frames += n + 1;
    state.SetIterationTime(std::chrono::duration<double>(Clock::now() - t0).count());
  }
  state.counters["frames"] = frames / static_cast<double>(state.iterations());
  platform::Debug::SetEcho(true);
}
BENCHMARK(BM_MenuFirstFrameAfterSplash)
    ->Iterations(15)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime();

}  // namespace
