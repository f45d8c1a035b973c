/*
 * Builds copies of the progress record and keeps the single live one in the world's shared
 * storage, where Publish must put it before Instance can return anything but null.
 */
#include "progress/save_data.h"

#include <utility>

#include "platform/world.h"

// The three lists arrive as shared pointers, so the new record refers to the same vectors as its
// source; changing an element through one is seen through the other.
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

// The raw pointer owns nothing; the shared pointer held by the world keeps the record alive.
SaveData* SaveData::Instance(const platform::World& world) {
  return world.shared<SaveData>().get();
}

SaveData& SaveData::Publish(platform::World& world) {
  std::shared_ptr<SaveData> record = world.shared<SaveData>();
  // Resetting by assignment also lets go of the old lists, which become null rather than empty.
  if (!record) {
    record = std::make_shared<SaveData>();
    world.setShared(record);
  } else {
    *record = SaveData();
  }
  return *record;
}
