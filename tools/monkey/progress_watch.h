#pragma once
// What a player has earned, read after every step of the random player, and
// the losses between two readings that no step may cause: coins gone with
// nothing gained for them, or a level, a pack or a lot purchase gone.
#include <string>
#include <vector>

namespace platform {
class World;
}

namespace monkey {

struct ProgressSnapshot {
  int coins = 0;
  int cash = 0;
  // The level reached, counted on past the last one once the mode is completed.
  int level = 0;
  int lotLevel = 0;
  int vehiclePacks = 0;
  int trailPacks = 0;
  int powerUps = 0;
  int hints = 0;
  // Stands and spots bought over every lot level.
  int lotPurchases = 0;
  // A challenge was entered (it is paid for with coins).
  bool challenge = false;
};

ProgressSnapshot ReadProgress(platform::World& world);
// What went wrong from `before` to `after`, in words; empty when nothing.
// `pressed` is the button of the step between them (a challenge's tile
// enters it for coins).
std::vector<std::string> Losses(const ProgressSnapshot& before, const ProgressSnapshot& after,
                                const std::string& pressed = {});

}  // namespace monkey
