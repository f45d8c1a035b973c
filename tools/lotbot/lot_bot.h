#pragma once
// The economy bot: plays one lot level in the real lot scene, headless on
// the virtual clock, by the taps a player makes. It sends each waiting car
// to a free spot that takes it (its own bay, or for a simple car a plain bay
// before any other) and, when it is a buyer, buys the next stand, the next
// spot and, once every stand and spot is owned, the next level, each as soon
// as it can afford it. Between two taps it waits as a player would.
#include <memory>
#include <string>
#include <vector>

struct LotAssetList;

namespace lotbot {

struct BotOptions {
  // Lot level 1 .. the levels' count, played from no cash and nothing bought.
  int level = 1;
  // False: it only ever sends cars.
  bool buys = true;
  // Between two taps, seconds of game time.
  double reactionSeconds = 0.5;
  // It stops after this much game time, minutes.
  double maxMinutes = 60;
  // How often the cash is written down, seconds.
  double sampleSeconds = 5;
  // Where the game keeps its save file; empty: in memory only. A run with a
  // directory leaves the save of where it stopped, to open in the game.
  std::string dataDir;
};

struct CashSample {
  double minutes = 0;
  int cash = 0;
};

struct BotRun {
  int level = 0;
  // It bought the next level (for a buyer) within maxMinutes.
  bool boughtOut = false;
  // Game minutes played: to the next-level purchase, or maxMinutes.
  double minutes = 0;
  // Cars that came onto a stand, that parked, and that gave up waiting.
  int arrived = 0;
  int parked = 0;
  int lost = 0;
  int earned = 0;
  std::vector<CashSample> cash;
  // What went wrong outside the game's rules (no scene, no level), if anything.
  std::string problem;

  double lostShare() const { return arrived > 0 ? static_cast<double>(lost) / arrived : 0; }
};

// Plays with the lot levels of `levels` (the shipped ones when null).
BotRun PlayLot(const BotOptions& options, std::shared_ptr<const LotAssetList> levels = nullptr);

}  // namespace lotbot
