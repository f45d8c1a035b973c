// Progress record: saving and loading the whole save file, as every change
// of the record and every visit of the main menu does.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <string>

#include "platform/world.h"
#include "progress/gsf_save_load.h"
#include "progress/load_progress.h"
#include "progress/save_data.h"

namespace {

// A data directory of its own, removed afterwards.
class BenchDir {
 public:
  BenchDir() {
    std::string pattern =
        (std::filesystem::temp_directory_path() / "zazurir-bench-XXXXXX").string();
    if (mkdtemp(pattern.data())) path_ = pattern;
  }
  ~BenchDir() {
    std::error_code ec;
    if (!path_.empty()) std::filesystem::remove_all(path_, ec);
  }
  const std::string& path() const { return path_; }

 private:
  std::string path_;
};

// A late-game player: every lot level, vehicle and trail pack known.
std::shared_ptr<SaveData> LateGameRecord() {
  auto r = std::make_shared<SaveData>();
  r->playerName = "Late Game Player";
  r->ParkingLevel = 58;
  r->Cash = 184500;
  r->Coins = 23750;
  r->Score = 312450;
  r->BarrierPowerUps = 6;
  r->CharacterPowerUps = 4;
  r->HammerPowerUps = 9;
  r->BarrierPowerUpTutorial = r->CharacterPowerUpTutorial = r->HammerPowerUpTutorial = true;
  r->ZazurirEvuModeCompleted = true;
  r->LotManagementLevel = 10;
  r->LotManagementTutorial = 12;
  r->isLotManagementUnlocked = true;
  r->ParkingLotLevelData = std::make_shared<std::vector<ParkingLotLevelsSaveableData>>();
  for (int i = 0; i < 10; ++i) r->ParkingLotLevelData->push_back({2 + i % 3, 4 + i});
  r->vehiclesPack = std::make_shared<std::vector<VehicleSaveableAttributes>>();
  r->trailsPack = std::make_shared<std::vector<TrailSaveableAttributes>>();
  for (int i = 0; i < 6; ++i) {
    r->vehiclesPack->push_back({i * 1500, i > 3});
    r->trailsPack->push_back({i * 1000, i > 2});
  }
  return r;
}

// One change saved, then the main menu's reload of the record: what the
// frame waits for (the file itself is written by the background writer).
void BM_SaveThenLoad(benchmark::State& state) {
  BenchDir dir;
  platform::World world(platform::WorldOptions{dir.path()});
  SaveData::Publish(world) = *LateGameRecord();
  GSF_SaveLoad::SaveProgress(world);
  for (auto _ : state) {
    SaveData::Instance(world)->Coins += 1;
    GSF_SaveLoad::SaveProgress(world);
    LoadProgressRecord(world);
  }
  GSF_SaveLoad::WaitForSaves(world);
  if (SaveData::Instance(world)->Coins <= LateGameRecord()->Coins)
    state.SkipWithError("load lost the save");
}
BENCHMARK(BM_SaveThenLoad)->Unit(benchmark::kMicrosecond)->UseRealTime();

// One change saved until it is on the disk (written, flushed, renamed, its
// directory flushed): the writer's own time, which the frame no longer waits for.
void BM_SaveUntilDurable(benchmark::State& state) {
  BenchDir dir;
  platform::World world(platform::WorldOptions{dir.path()});
  SaveData::Publish(world) = *LateGameRecord();
  for (auto _ : state) {
    SaveData::Instance(world)->Coins += 1;
    GSF_SaveLoad::SaveProgress(world);
    GSF_SaveLoad::WaitForSaves(world);
  }
}
BENCHMARK(BM_SaveUntilDurable)->Unit(benchmark::kMicrosecond)->UseRealTime();

void BM_Save(benchmark::State& state) {
  BenchDir dir;
  platform::World world(platform::WorldOptions{dir.path()});
  SaveData::Publish(world) = *LateGameRecord();
  for (auto _ : state) {
    SaveData::Instance(world)->Coins += 1;
    GSF_SaveLoad::SaveProgress(world);
  }
  GSF_SaveLoad::WaitForSaves(world);
}
BENCHMARK(BM_Save)->Unit(benchmark::kMicrosecond)->UseRealTime();

void BM_Load(benchmark::State& state) {
  BenchDir dir;
  platform::World world(platform::WorldOptions{dir.path()});
  SaveData::Publish(world) = *LateGameRecord();
  GSF_SaveLoad::SaveProgress(world);
  for (auto _ : state) LoadProgressRecord(world);
}
BENCHMARK(BM_Load)->Unit(benchmark::kMicrosecond);

// The in-memory part of a save: hash-input copy, its text, SHA-256, the file text.
void BM_HashInputAndDigest(benchmark::State& state) {
  platform::World world;
  SaveData::Publish(world) = *LateGameRecord();
  for (auto _ : state) GSF_SaveLoad::SaveProgress(world);
}
BENCHMARK(BM_HashInputAndDigest)->Unit(benchmark::kMicrosecond);

}  // namespace
