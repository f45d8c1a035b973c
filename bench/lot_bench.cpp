// The lot-management mode: one frame of the busiest lot level with twenty
// cars driving on their agents (engine, crowd and every component), and the
// navigation mesh build of each shipped lot level.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "frontend/scene_names.h"
#include "lot/car_handler.h"
#include "lot/destination_handler.h"
#include "lot/game_controller.h"
#include "lot/lot_asset_list.h"
#include "platform/headless_runner.h"
#include "platform/log.h"
#include "platform/nav/nav_agent.h"
#include "platform/nav/nav_mesh.h"
#include "platform/nav/nav_mesh_surface.h"
#include "platform/world.h"
#include "progress/load_progress.h"
#include "progress/save_data.h"
#include "scenes/lot/lot_scene.h"

namespace {

constexpr double kFrame = 1.0 / 60;
constexpr int kDriving = 20;

void quietLog() {
  platform::Debug::SetEcho(false);
  platform::Debug::SetSink([](platform::LogLevel, const std::string&) {});
}

// The shipped lot level with the most stands and spots, 1-based.
int busiestLot(platform::World& world) {
  const auto& levels = LotAssetsOf(world)->levels;
  size_t best = 0;
  for (size_t i = 1; i < levels.size(); ++i)
    if (levels[i].stands.size() + levels[i].spots.size() >
        levels[best].stands.size() + levels[best].spots.size())
      best = i;
  return static_cast<int>(best) + 1;
}

// The lot scene on lot level `level` with everything bought.
struct OpenLot {
  platform::World world;
  platform::HeadlessRunner run{world, kFrame};

  explicit OpenLot(int level = 0) {
    RegisterLotScene(world);
    LoadProgressRecord(world, false);
    SaveData& save = *SaveData::Instance(world);
    if (level == 0) level = busiestLot(world);
    const auto& levels = LotAssetsOf(world)->levels;
    save.LotManagementLevel = level;
    save.LotManagementTutorial = 5;
    auto list = std::make_shared<std::vector<ParkingLotLevelsSaveableData>>();
    for (const LotLevelAsset& a : levels)
      list->push_back({static_cast<int>(a.stands.size()), static_cast<int>(a.spots.size())});
    save.ParkingLotLevelData = list;
    world.scenes().buildNow(world, scene_names::kLot);
    run.step();
  }
  LevelInfo& level() {
    GameController& gc = *GameController::instance(world);
    return gc.allLevels[static_cast<size_t>(gc.currentLevel)];
  }
};

// Twenty of the shown level's cars drive between a spot and the exit,
// turning round whenever they get there.
struct Traffic {
  struct Driver {
    platform::NavAgent* agent;
    platform::Ref<platform::GameObject> ends[2];
    int leg = 0;
  };
  std::vector<Driver> drivers;

  explicit Traffic(OpenLot& lot) {
    const LevelInfo& L = lot.level();
    std::vector<CarHandler*> cars;
    for (CarHandler* c : lot.world.FindObjectsOfType<CarHandler>())
      if (c->gameObject().isChildOf(L.LevelObj.get())) cars.push_back(c);
    for (size_t i = 0; i < cars.size() && drivers.size() < kDriving; ++i) {
      const DestinationHandler& spot = *L.parkObjs[i % L.parkObjs.size()];
      // Out of the stand manager's reach, on the lot.
      cars[i]->CarSituationState = CarSituationStates::Movning;
      cars[i]->transform().setPosition(spot.ExitBackwordPos->transform().position());
      auto* agent = cars[i]->GetComponent<platform::NavAgent>();
      agent->setEnabled(true);
      agent->canMove = true;
      drivers.push_back({agent, {spot.ParkingPointPos, spot.AfterParkSituationComPos}});
      agent->target = drivers.back().ends[0];
    }
  }
  void turnRound() {
    for (Driver& d : drivers)
      if (d.agent->reachedEndOfPath()) {
        d.leg = 1 - d.leg;
        d.agent->target = d.ends[d.leg];
      }
  }
  int onCrowd() const {
    int n = 0;
    for (const Driver& d : drivers) n += d.agent->onCrowd();
    return n;
  }
};

void BM_BusiestLotFrameTwentyDriving(benchmark::State& state) {
  quietLog();
  OpenLot lot;
  Traffic traffic(lot);
  lot.run.step(30);
  for (auto _ : state) {
    state.PauseTiming();
    traffic.turnRound();
    state.ResumeTiming();
    lot.world.RunFrame(kFrame);
  }
  state.counters["driving"] = traffic.onCrowd();
  state.counters["lot"] = busiestLot(lot.world);
}
BENCHMARK(BM_BusiestLotFrameTwentyDriving)->Unit(benchmark::kMicrosecond);

// The Recast build of lot level N's mesh from the boxes its scene gives.
void BM_NavMeshBuild(benchmark::State& state) {
  quietLog();
  OpenLot lot(static_cast<int>(state.range(0)));
  auto* surface = lot.level().LevelObj->GetComponent<platform::NavMeshSurface>();
  const platform::NavGeometry geometry = surface->CollectGeometry();
  int polygons = 0;
  for (auto _ : state) {
    auto mesh = platform::NavMesh::Build(geometry, surface->settings, nullptr);
    polygons = mesh ? mesh->polygonCount() : 0;
    benchmark::DoNotOptimize(mesh);
  }
  state.counters["polygons"] = polygons;
}
BENCHMARK(BM_NavMeshBuild)->DenseRange(1, 5)->Unit(benchmark::kMillisecond);

}  // namespace
