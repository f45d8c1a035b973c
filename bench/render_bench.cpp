// The windowed renderer: whole frames (world step, scene with shadows,
// interface, swap) of a lot as busy as the busiest level, 540 x 960 pixels;
// and of the busiest lot-management level with its stands and spots full.
// Needs a display: run it under `xvfb-run -a -s "-screen 0 1280x1280x24"`
// (Mesa's software renderer there); without one it skips itself.
#include <benchmark/benchmark.h>
#include <epoxy/gl.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "busiest_level.h"
#include "content/game_content.h"
#include "content/game_looks.h"
#include "content/look_names.h"
#include "frontend/scene_names.h"
#include "lot/car_handler.h"
#include "lot/destination_handler.h"
#include "lot/game_controller.h"
#include "lot/lot_asset_list.h"
#include "lot/parked_lot_handler.h"
#include "lot/start_point.h"
#include "platform/game_object.h"
#include "platform/highlight.h"
#include "platform/log.h"
#include "platform/mesh/mesh_library.h"
#include "platform/render.h"
#include "platform/render/renderer.h"
#include "platform/ui.h"
#include "platform/window/sdl_window.h"
#include "platform/world.h"
#include "progress/load_progress.h"
#include "progress/save_data.h"
#include "puzzle/gameplay_handler.h"
#include "puzzle_world/level_asset_list.h"
#include "puzzle_world/level_data.h"
#include "scenes/lot/lot_scene.h"
#include "scenes/puzzle/puzzle_scene.h"
#include "scenes/puzzle/puzzle_start.h"

namespace {

namespace ln = look_names;
using platform::Color;
using platform::MeshHandle;
using platform::Vec3;

constexpr int kVehicles = 40;
constexpr int kWidth = 540, kHeight = 960;

void mesh(platform::World& w, MeshHandle look, Vec3 size, Color c, Vec3 at, float yaw = 0) {
  auto* o = w.CreateObject("m");
  // Meshes are centred on their object: stand them on the ground.
  const bool flat = platform::MeshLibrary::of(w).look(look)->shadow == platform::MeshShadow::Ground;
  const float lift = flat ? 0 : size.y / 2;
  o->transform().localPosition = at + Vec3{0, lift, 0};
  o->transform().setLocalEulerAngles({0, yaw, 0});
  auto* r = o->AddComponent<platform::MeshRenderer>();
  r->mesh = look;
  r->size = size;
  r->color = c;
}

void label(platform::World& w, platform::GameObject* parent, platform::Vec2 anchor,
           platform::Vec2 at, platform::Vec2 size, const std::string& text, Color fill) {
  auto* o = w.CreateObject("ui", parent);
  auto* r = o->AddComponent<platform::RectTransform>();
  r->anchorMin = r->anchorMax = anchor;
  r->anchoredPosition = at;
  r->sizeDelta = size;
  o->AddComponent<platform::Image>()->color = fill;
  auto* t = o->AddComponent<platform::Text>();
  t->text = text;
  t->fontSize = 36;
  t->color = Color::white();
}

// A lot of 40 vehicles in eight lanes with barriers, cones, pedestrians,
// particle effects, an outlined vehicle and a game HUD.
void buildBusyLot(platform::World& w) {
  content::RegisterGameContent(w);
  auto scope = w.construction();
  auto look = [&w](const char* name) { return content::Look(w, name); };
  auto* cam = w.CreateObject("Main Camera");
  cam->tag = "MainCamera";
  cam->transform().localPosition = {0, 34, -24};
  cam->transform().setLocalEulerAngles({55, 0, 0});
  cam->AddComponent<platform::Camera>()->fieldOfView = 55;
  cam->AddComponent<platform::OutlineRenderer>();
  w.CreateObject("Sun")->AddComponent<platform::Light>()->transform().setLocalEulerAngles(
      {50, -30, 0});
  mesh(w, look(ln::kGrass), {120, 1, 120}, Color::white(), {0, -0.02f, 0});
  mesh(w, look(ln::kParkingBays), {26, 1, 36}, Color::white(), {0, 0, 0});
  mesh(w, look(ln::kRoad), {7, 1, 120}, Color::white(), {17, 0, 0});
  for (int i = 0; i < kVehicles; ++i) {
    const int lane = i % 8, slot = i / 8;
    const bool bus = i % 9 != 4 && i % 13 == 7;
    const auto* packs = i % 9 == 4 ? ln::kVanPacks : (bus ? ln::kBusPacks : ln::kCarPacks);
    const Vec3 size = bus ? Vec3{2.4f, 2.8f, 7} : Vec3{1.8f, 1.5f, 4.2f};
    mesh(w, look(packs[i % 6]), size, Color{0.3f + 0.1f * (i % 7), 0.4f, 0.9f - 0.1f * (i % 5), 1},
         {-10.5f + lane * 3.0f, 0, -14 + slot * 6.5f}, slot % 2 ? 180.0f : 0.0f);
  }
  for (int i = 0; i < 10; ++i)
    mesh(w, look(ln::kBarrier), {2, 1.1f, 0.5f}, Color::white(), {-12.0f + i * 2.6f, 0, 17});
  for (int i = 0; i < 6; ++i) {
    mesh(w, look(ln::kGranny), {0.6f, 1.7f, 0.4f}, {0.8f, 0.3f, 0.6f, 1},
         {-11.0f + i * 4.4f, 0, 19});
    mesh(w, look(ln::kCone), {0.5f, 0.75f, 0.5f}, Color::white(), {-9.0f + i * 4.4f, 0, 19});
  }
  w.objects()[5]->AddComponent<platform::OutlineHighlight>()->FlashingOn({1, 0, 0, 0}, {1, 0, 0, 1},
                                                                         3);
  for (int i = 0; i < 4; ++i) {
    auto* fx = w.CreateObject("fx");
    fx->transform().localPosition = {-8.0f + i * 5, 1.5f, -6};
    auto* ps = fx->AddComponent<platform::ParticleSystem>();
    ps->effect = i % 2 ? ln::kEffectExplosion : ln::kEffectEmojiAngry;
    ps->loop = true;
    ps->duration = 1.5f;
    ps->playOnAwake = true;
  }
  auto* canvas = w.CreateObject("Canvas");
  label(w, canvas, {0.5f, 1}, {0, -60}, {500, 90}, "LEVEL 66", {0.2f, 0.5f, 0.95f, 1});
  label(w, canvas, {0, 1}, {90, -160}, {150, 60}, "1250", {0.95f, 0.7f, 0.1f, 1});
  label(w, canvas, {1, 1}, {-90, -160}, {150, 60}, "MOVES 12", {0.9f, 0.3f, 0.3f, 1});
  for (int i = 0; i < 3; ++i) {
    label(w, canvas, {0.5f, 0}, {-160.0f + i * 160, 90}, {130, 110}, std::to_string(i + 1),
          {0.25f, 0.75f, 0.4f, 1});
    w.objects().back()->AddComponent<platform::Button>();
  }
}

double processMilliseconds() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

// A window and renderer drawing `world` each frame: the windowed game's
// frame without its pacing.
struct Screen {
  platform::SdlWindow window;
  platform::Renderer renderer;
  std::string error;

  bool open(benchmark::State& state) {
    const char* display = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    if ((!display || !*display) && (!wayland || !*wayland)) {
      state.SkipWithError("no display; run under xvfb-run -a -s \"-screen 0 1280x1280x24\"");
      return false;
    }
    platform::WindowSpec spec;
    spec.width = kWidth;
    spec.height = kHeight;
    if (!window.open(spec, &error) || !renderer.init(window.gles(), &error)) {
      state.SkipWithError(("no window: " + error).c_str());
      return false;
    }
    return true;
  }
  void attach(platform::World& world) {
    const platform::Vec2 size = window.drawableSize();
    world.screen().width = static_cast<int>(size.x);
    world.screen().height = static_cast<int>(size.y);
    world.setDrawHook([&] { renderer.render(world, world.screen().width, world.screen().height); });
  }
  // Frames as the game runs them, timed; median and 99th percentile
  // reported, of the wall clock and of the processor time of all the
  // process's threads (the renderer's included), which a busy machine
  // disturbs less. `each` runs before every frame.
  void measure(benchmark::State& state, platform::World& world,
               const std::function<void(int)>& each = {}) {
    for (int i = 0; i < 10; ++i) frame(world);
    std::vector<double> ms, cpu;
    int n = 0, layers = 0;
    for (auto _ : state) {
      if (each) each(n++);
      const auto t0 = std::chrono::steady_clock::now();
      const double c0 = processMilliseconds();
      frame(world);
      layers += renderer.stats().layerDrawn;
      cpu.push_back(processMilliseconds() - c0);
      ms.push_back(
          std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
    }
    std::sort(ms.begin(), ms.end());
    std::sort(cpu.begin(), cpu.end());
    state.counters["frame_median_ms"] = ms[ms.size() / 2];
    state.counters["frame_p99_ms"] = ms[std::min(ms.size() - 1, ms.size() * 99 / 100)];
    state.counters["cpu_median_ms"] = cpu[cpu.size() / 2];
    // Frames whose static layer was drawn again.
    state.counters["layer_redraws"] = layers;
    state.counters["drawn"] = renderer.stats().drawn;
    state.counters["triangles"] = renderer.stats().triangles;
  }
  void frame(platform::World& world) {
    world.RunFrame(1.0 / 60);
    window.swap();
    glFinish();
  }
};

void BM_RenderBusyLotFrame(benchmark::State& state) {
  Screen screen;
  if (!screen.open(state)) return;
  platform::World world;
  screen.attach(world);
  buildBusyLot(world);
  screen.measure(state, world);
}
BENCHMARK(BM_RenderBusyLotFrame)->Iterations(600)->Unit(benchmark::kMillisecond)->UseRealTime();

// The busiest shipped level in play, its start popup closed.
void openBusiestLevel(Screen& screen, platform::World& world) {
  screen.attach(world);
  content::RegisterGameContent(world);
  RegisterPuzzleScene(world);
  const int level = BusiestShippedLevel(*LevelAssetsOf(world));
  PreparePuzzleLevel(world, level);
  world.scenes().buildNow(world, scene_names::kPuzzle);
  for (int i = 0; i < 600; ++i) {
    GameplayHandler* gh = GameplayHandler::instance(world);
    if (gh && gh->swipingEnabled) break;
    screen.frame(world);
  }
  // In play, as the player sees it: the start popup (the boss level's) closed.
  if (GameplayHandler* gh = GameplayHandler::instance(world))
    for (const auto& popup : {gh->bossLevelPopup, gh->grannyPanel, gh->challangeModeTutorial})
      if (popup && popup->activeSelf()) gh->CheckOnPopUpClosed(popup.get());
}

void BM_RenderBusiestShippedLevelFrame(benchmark::State& state) {
  Screen screen;
  if (!screen.open(state)) return;
  platform::Debug::SetEcho(false);
  platform::World world;
  openBusiestLevel(screen, world);
  screen.measure(state, world);
  state.counters["level"] = BusiestShippedLevel(*LevelAssetsOf(world));
  platform::Debug::SetEcho(true);
}
BENCHMARK(BM_RenderBusiestShippedLevelFrame)
    ->Iterations(600)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// The busiest level with its first `drivers` vehicles driving: each glides
// to and fro along its own axis (moved by hand, up to 6 m/s, so that it
// never leaves, out of step with the others), so that each of them and its
// shadow is drawn anew every frame.
void measureDriving(benchmark::State& state, size_t drivers) {
  Screen screen;
  if (!screen.open(state)) return;
  platform::Debug::SetEcho(false);
  platform::World world;
  openBusiestLevel(screen, world);
  struct Drive {
    platform::GameObject* vehicle;
    platform::Vec3 start, forward;
  };
  std::vector<Drive> drives;
  if (platform::GameObject* vehicles = world.Find("Vehicles"))
    for (size_t i = 0; i < vehicles->childCount() && i < drivers; ++i) {
      platform::GameObject* v = vehicles->child(i);
      drives.push_back({v, v->transform().position(), v->transform().forward()});
    }
  screen.measure(state, world, [&](int n) {
    for (size_t i = 0; i < drives.size(); ++i) {
      const float along = 1.5f * std::sin(static_cast<float>(n) * 0.07f + static_cast<float>(i));
      drives[i].vehicle->transform().setPosition(drives[i].start + drives[i].forward * along);
    }
  });
  state.counters["vehicles"] = static_cast<double>(drives.size());
  platform::Debug::SetEcho(true);
}

// One vehicle driving, as while a swipe drives it.
void BM_RenderBusiestShippedLevelWhileOneDrives(benchmark::State& state) {
  measureDriving(state, 1);
}
BENCHMARK(BM_RenderBusiestShippedLevelWhileOneDrives)
    ->Iterations(600)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// Every vehicle driving at once, as while the player clears the lot quickly.
void BM_RenderBusiestShippedLevelEveryVehicleDriving(benchmark::State& state) {
  measureDriving(state, SIZE_MAX);
}
BENCHMARK(BM_RenderBusiestShippedLevelEveryVehicleDriving)
    ->Iterations(600)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// A challenge's introduction on screen, its picture drawn by the studio's
// camera (once: the view stays the same while it is shown).
void BM_RenderChallengeIntroductionFrame(benchmark::State& state) {
  Screen screen;
  if (!screen.open(state)) return;
  platform::Debug::SetEcho(false);
  platform::World world;
  screen.attach(world);
  content::RegisterGameContent(world);
  RegisterPuzzleScene(world);
  PreparePuzzleChallenge(world, 2);
  world.scenes().buildNow(world, scene_names::kPuzzle);
  for (int i = 0; i < 600; ++i) {
    GameplayHandler* gh = GameplayHandler::instance(world);
    if (gh && gh->swipingEnabled) break;
    screen.frame(world);
  }
  screen.measure(state, world);
  state.counters["cameras"] = screen.renderer.stats().cameras;
  state.counters["moving"] = screen.renderer.stats().moving;
  platform::Debug::SetEcho(true);
}
BENCHMARK(BM_RenderChallengeIntroductionFrame)
    ->Iterations(300)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// The busiest lot level with everything bought, every stand and spot kept
// busy: each waiting car is sent to a free spot that takes it.
void keepLotBusy(platform::World& world) {
  GameController* gc = GameController::instance(world);
  if (!gc) return;
  LevelInfo& L = gc->allLevels[static_cast<size_t>(gc->currentLevel)];
  ParkedLotHandler* lot = world.FindObjectOfType<ParkedLotHandler>();
  for (const auto& stand : L.standObjs) {
    CarHandler* car = stand->CurrentCar.get();
    if (!car || car->CarSituationState != CarSituationStates::CanMove) continue;
    for (const auto& spot : L.parkObjs)
      if (spot->Parkingsituation == CurrentParkState::IsFree &&
          ParkedLotHandler::Accepts(car->CarType, *spot)) {
        lot->CarCanGo(stand.get(), spot.get());
        break;
      }
  }
}

void BM_RenderBusiestLotFrame(benchmark::State& state) {
  Screen screen;
  if (!screen.open(state)) return;
  platform::Debug::SetEcho(false);
  platform::World world;
  screen.attach(world);
  content::RegisterGameContent(world);
  RegisterLotScene(world);
  LoadProgressRecord(world, false);
  SaveData& save = *SaveData::Instance(world);
  const auto& levels = LotAssetsOf(world)->levels;
  save.LotManagementLevel = static_cast<int>(levels.size());
  auto owned = std::make_shared<std::vector<ParkingLotLevelsSaveableData>>();
  for (const LotLevelAsset& a : levels)
    owned->push_back({static_cast<int>(a.stands.size()), static_cast<int>(a.spots.size())});
  save.ParkingLotLevelData = owned;
  world.scenes().buildNow(world, scene_names::kLot);
  // Half a minute of play fills the stands and the spots.
  for (int i = 0; i < 1800; ++i) {
    keepLotBusy(world);
    world.RunFrame(1.0 / 60);
  }
  screen.measure(state, world, [&](int) { keepLotBusy(world); });
  platform::Debug::SetEcho(true);
}
BENCHMARK(BM_RenderBusiestLotFrame)->Iterations(600)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
