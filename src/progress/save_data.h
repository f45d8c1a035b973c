#pragma once
// The progress record: everything about the player that survives a restart.
// One record is live at a time (SaveData::Instance(world)); it is stored whole in
// the save file, member for member in the order of the fields below.
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform {
class World;
}

// Progress of one lot-management level.
struct ParkingLotLevelsSaveableData {
  int StartStandsToAvtive = 0;
  int ParkingSlotsToActive = 0;
  bool operator==(const ParkingLotLevelsSaveableData&) const = default;
};

// Ownership of one vehicle pack of the shop.
struct VehicleSaveableAttributes {
  int Price = 0;
  bool Locked = false;
  bool operator==(const VehicleSaveableAttributes&) const = default;
};

// Ownership of one trail pack of the shop.
struct TrailSaveableAttributes {
  int Price = 0;
  bool Locked = false;
  bool operator==(const TrailSaveableAttributes&) const = default;
};

class SaveData {
 public:
  // Lists are shared objects: a copy made by the copying construction refers
  // to the same list as its source. Null means "not yet built".
  template <class T>
  using List = std::shared_ptr<std::vector<T>>;

  static constexpr const char* kDefaultPlayerName = "(No Name)";

  std::string playerName = kDefaultPlayerName;
  int playerAvatarIndex = 0;
  int ParkingLevel = 1;
  bool usevibration = true;
  int Cash = 0;
  int Coins = 0;
  int Score = 0;
  int currentVehiclePack = 0;
  int currentTrailPack = 0;
  int BarrierPowerUps = 0;
  int CharacterPowerUps = 0;
  int HammerPowerUps = 0;
  bool BarrierPowerUpTutorial = false;
  bool CharacterPowerUpTutorial = false;
  bool HammerPowerUpTutorial = false;
  bool ZazurirEvuModeCompleted = false;
  bool ZazurirEvuFirstTrial = false;
  int LotManagementLevel = 1;
  int LotManagementTutorial = 0;
  bool isLotManagementUnlocked = false;
  List<ParkingLotLevelsSaveableData> ParkingLotLevelData;
  List<VehicleSaveableAttributes> vehiclesPack;
  List<TrailSaveableAttributes> trailsPack;
  std::optional<std::string> hashOfSaveData;

  SaveData() = default;
  // The copying construction used for the hash input: it has no parameter
  // for `usevibration` or `hashOfSaveData`, so those keep their construction
  // values (true, absent).
  SaveData(std::string playerName, int playerAvatarIndex, int c_levels, int coinsCash, int coins,
           int score, int currentVehicle, int currentTrail, int barriersCount, int charactersCount,
           int hammersCount, bool barriersTutorialFlag, bool charactersTutorialFlag,
           bool hammersTutorialFlag, bool pjModeCompleteFlag, bool firstTime, int lotLevel,
           List<ParkingLotLevelsSaveableData> parkingLotdata,
           List<VehicleSaveableAttributes> vehiclesdata, List<TrailSaveableAttributes> trailsdata,
           int lotTutorial, bool lotUnlocked);

  // The live record of the world; null until a loading entry point
  // publishes one.
  static SaveData* Instance(const platform::World& world);
  // Publishes a fresh record and returns it. The world has one record for
  // its whole run: the first call creates it, later calls reset it in place
  // to its construction values, so a reference a component took earlier
  // stays valid and sees what is loaded next.
  static SaveData& Publish(platform::World& world);
};
