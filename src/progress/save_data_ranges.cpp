#include "progress/save_data_ranges.h"

#include <limits>

#include "progress/game_manager.h"

namespace {

constexpr int kIntMax = std::numeric_limits<int>::max();
// Vehicle packs and trail packs in the garage, each.
constexpr int kPacks = 6;

class RangeKeeper {
 public:
  std::vector<std::string> changes;

  // A value below `min` becomes `min`: counts, stocks and prices are never
  // negative.
  void atLeast(const std::string& name, int& value, int min) {
    if (value >= min) return;
    changes.push_back(name + " " + std::to_string(value) + " is below " + std::to_string(min) +
                      "; taken as " + std::to_string(min));
    value = min;
  }
  // A value outside min..max becomes `otherwise`.
  void within(const std::string& name, int& value, int min, int max, int otherwise) {
    if (value >= min && value <= max) return;
    changes.push_back(name + " " + std::to_string(value) + " is outside " + std::to_string(min) +
                      " to " + std::to_string(max) + "; taken as " + std::to_string(otherwise));
    value = otherwise;
  }
};

template <class T, class Check>
void eachElement(const SaveData::List<T>& list, const char* name, Check&& check) {
  if (!list) return;
  for (size_t i = 0; i < list->size(); ++i)
    check(std::string(name) + "[" + std::to_string(i) + "].", (*list)[i]);
}

}  // namespace

std::vector<std::string> KeepWithinRanges(SaveData& r) {
  RangeKeeper keep;
  keep.atLeast("playerAvatarIndex", r.playerAvatarIndex, 0);
  // A level past the last one starts the puzzle again at level 1, as the
  // puzzle's own start does; so does a level of 0 or less.
  keep.within("ParkingLevel", r.ParkingLevel, 1, GameManager::totalParkingLevels, 1);
  keep.atLeast("Cash", r.Cash, 0);
  keep.atLeast("Coins", r.Coins, 0);
  keep.atLeast("Score", r.Score, 0);
  // Indices into the shop's six packs. The puzzle keeps the body of the
  // chosen pack and drops the others, so a pack past the last would leave
  // every vehicle without one.
  keep.within("currentVehiclePack", r.currentVehiclePack, 0, kPacks - 1, 0);
  keep.within("currentTrailPack", r.currentTrailPack, 0, kPacks - 1, 0);
  keep.atLeast("BarrierPowerUps", r.BarrierPowerUps, 0);
  keep.atLeast("CharacterPowerUps", r.CharacterPowerUps, 0);
  keep.atLeast("HammerPowerUps", r.HammerPowerUps, 0);
  // 1-based; the lot mode takes a level past its last back to 1 itself.
  keep.atLeast("LotManagementLevel", r.LotManagementLevel, 1);
  keep.atLeast("LotManagementTutorial", r.LotManagementTutorial, 0);
  eachElement(r.ParkingLotLevelData, "ParkingLotLevelData",
              [&](const std::string& at, ParkingLotLevelsSaveableData& e) {
                keep.atLeast(at + "StartStandsToAvtive", e.StartStandsToAvtive, 0);
                keep.atLeast(at + "ParkingSlotsToActive", e.ParkingSlotsToActive, 0);
              });
  eachElement(r.vehiclesPack, "vehiclesPack",
              [&](const std::string& at, auto& e) { keep.atLeast(at + "Price", e.Price, 0); });
  eachElement(r.trailsPack, "trailsPack",
              [&](const std::string& at, auto& e) { keep.atLeast(at + "Price", e.Price, 0); });
  return std::move(keep.changes);
}

int SaturatingAdd(int a, int b) {
  int sum = 0;
  if (!__builtin_add_overflow(a, b, &sum)) return sum;
  return b > 0 ? kIntMax : std::numeric_limits<int>::min();
}

int SaturatingMultiply(int a, int b) {
  int product = 0;
  if (!__builtin_mul_overflow(a, b, &product)) return product;
  return (a > 0) == (b > 0) ? kIntMax : std::numeric_limits<int>::min();
}
