#include "progress/save_data.h"

#include <utility>

#include "platform/world.h"

SaveData::SaveData(std::string playerName, int playerAvatarIndex, int c_levels, int coinsCash,
                   int coins, int score, int currentVehicle, int currentTrail, int barriersCount,
                   int charactersCount, int hammersCount, bool barriersTutorialFlag,
                   bool charactersTutorialFlag, bool hammersTutorialFlag, bool pjModeCompleteFlag,
                   bool firstTime, int lotLevel, List<ParkingLotLevelsSaveableData> parkingLotdata,
                   List<VehicleSaveableAttributes> vehiclesdata,
                   List<TrailSaveableAttributes> trailsdata, int lotTutorial, bool lotUnlocked)
    : playerName(std::move(playerName)),
      playerAvatarIndex(playerAvatarIndex),
      ParkingLevel(c_levels),
      Cash(coinsCash),
      Coins(coins),
      Score(score),
      currentVehiclePack(currentVehicle),
      currentTrailPack(currentTrail),
      BarrierPowerUps(barriersCount),
      CharacterPowerUps(charactersCount),
      HammerPowerUps(hammersCount),
      BarrierPowerUpTutorial(barriersTutorialFlag),
      CharacterPowerUpTutorial(charactersTutorialFlag),
      HammerPowerUpTutorial(hammersTutorialFlag),
      ZazurirEvuModeCompleted(pjModeCompleteFlag),
      ZazurirEvuFirstTrial(firstTime),
      LotManagementLevel(lotLevel),
      LotManagementTutorial(lotTutorial),
      isLotManagementUnlocked(lotUnlocked),
      ParkingLotLevelData(std::move(parkingLotdata)),
      vehiclesPack(std::move(vehiclesdata)),
      trailsPack(std::move(trailsdata)) {}

SaveData* SaveData::Instance() {
  platform::World* world = platform::World::current();
  return world ? world->shared<SaveData>().get() : nullptr;
}

namespace {
// Records replaced by a newer one. Components keep a plain pointer to the
// record they found when they started, and a reload (the main menu's) must
// not free it under them; the few kilobytes each are kept until the run ends.
struct RetiredSaveData {
  std::vector<std::shared_ptr<SaveData>> records;
};
}  // namespace

void SaveData::SetInstance(std::shared_ptr<SaveData> record) {
  platform::World* world = platform::World::current();
  if (!world) return;
  if (std::shared_ptr<SaveData> previous = world->shared<SaveData>()) {
    std::shared_ptr<RetiredSaveData> retired = world->shared<RetiredSaveData>();
    if (!retired) {
      retired = std::make_shared<RetiredSaveData>();
      world->setShared(retired);
    }
    retired->records.push_back(std::move(previous));
  }
  world->setShared(std::move(record));
}
