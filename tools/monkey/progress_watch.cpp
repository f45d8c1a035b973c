#include "monkey/progress_watch.h"

#include <algorithm>

#include "frontend/pref_keys.h"
#include "platform/world.h"
#include "progress/game_manager.h"
#include "progress/save_data.h"
#include "progress/save_file_session.h"

namespace monkey {

namespace {

template <class List>
int owned(const List& packs) {
  int n = 0;
  if (packs)
    for (const auto& p : *packs) n += p.Price == 0;
  return n;
}

}  // namespace

ProgressSnapshot ReadProgress(platform::World& world) {
  ProgressSnapshot p;
  const SaveData* s = SaveData::Instance(world);
  if (!s) return p;
  p.coins = s->Coins;
  p.cash = s->Cash;
  // A replayed earlier level (the map, --level) keeps the level reached in
  // the save file: that is the player's progress, not the level on the board.
  const int reached = std::max(s->ParkingLevel, SaveFileSessionOf(world).keepParkingLevelAtLeast);
  // After the last level the mode is completed and the levels start again
  // at 1: a round further, not a level lost.
  p.level = s->ZazurirEvuModeCompleted ? GameManager::totalParkingLevels + reached : reached;
  p.lotLevel = s->LotManagementLevel;
  p.vehiclePacks = owned(s->vehiclesPack);
  p.trailPacks = owned(s->trailsPack);
  p.powerUps = s->BarrierPowerUps + s->CharacterPowerUps + s->HammerPowerUps;
  p.hints = world.prefs().GetInt(pref_keys::kHintPowerUps, 0);
  if (s->ParkingLotLevelData)
    for (const auto& lot : *s->ParkingLotLevelData)
      p.lotPurchases += lot.StartStandsToAvtive + lot.ParkingSlotsToActive;
  p.challenge = GameManager::Instance(world).isChallangeLevel;
  return p;
}

std::vector<std::string> Losses(const ProgressSnapshot& before, const ProgressSnapshot& after,
                                const std::string& pressed) {
  std::vector<std::string> out;
  auto fell = [&](int was, int is, const char* what) {
    if (is < was)
      out.push_back(std::string(what) + " went down: " + std::to_string(was) + " -> " +
                    std::to_string(is));
  };
  fell(before.level, after.level, "the level");
  fell(before.lotLevel, after.lotLevel, "the lot level");
  fell(before.vehiclePacks, after.vehiclePacks, "the vehicle packs owned");
  fell(before.trailPacks, after.trailPacks, "the trail packs owned");
  // A lot's purchases start again at the next lot level.
  if (after.lotLevel == before.lotLevel)
    fell(before.lotPurchases, after.lotPurchases, "the lot purchases");
  const bool gained = after.vehiclePacks > before.vehiclePacks ||
                      after.trailPacks > before.trailPacks || after.powerUps > before.powerUps ||
                      after.hints > before.hints || after.cash > before.cash ||
                      (after.challenge && !before.challenge) ||
                      (after.challenge && pressed.rfind("Challenge", 0) == 0);
  if (after.coins < before.coins && !gained)
    out.push_back("coins went down with nothing gained: " + std::to_string(before.coins) + " -> " +
                  std::to_string(after.coins));
  const bool bought = after.lotPurchases > before.lotPurchases || after.lotLevel > before.lotLevel;
  if (after.cash < before.cash && !bought)
    out.push_back("cash went down with nothing bought: " + std::to_string(before.cash) + " -> " +
                  std::to_string(after.cash));
  return out;
}

}  // namespace monkey
