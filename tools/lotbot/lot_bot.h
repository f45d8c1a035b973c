#pragma once
// The economy bot: plays one lot level in the real lot scene, headless on
// the virtual clock, by taps, with one of two players. The perfect player
// (perfect_player.h) reads the game's memory and taps as fast as it may,
// with no ads and no tutorial: how fast the economy can go. The human
// model (human_player.h) sees only the screen and taps at a person's pace,
// with the default simulated ads, following the tutorial on lot 1: how the
// economy feels. Either way the referee of lot_session.h keeps the score.
#include <memory>
#include <string>
#include <vector>

#include "lotbot/human_player.h"
#include "lotbot/lot_session.h"
#include "lotbot/perfect_player.h"

struct LotAssetList;

namespace lotbot {

enum class Player { Perfect, Human };

struct BotOptions {
  // Lot level 1 .. the levels' count, played from no cash and nothing bought.
  int level = 1;
  Player player = Player::Perfect;
  // The perfect player's options (it only sends cars when it does not buy).
  PerfectOptions perfect;
  HumanOptions human;
  // It stops after this much real time, minutes.
  double maxMinutes = 60;
  // How often the cash is written down, seconds.
  double sampleSeconds = 5;
  // Where the game keeps its save file; empty: in memory only. A run with a
  // directory leaves the save of where it stopped, to open in the game.
  std::string dataDir;
};

// A level played: the referee's score, and who played how long.
struct BotRun : Score {
  int level = 0;
  Player player = Player::Perfect;
  // It bought the next level within maxMinutes.
  bool boughtOut = false;
  // Minutes of real time played: to the next-level purchase, or maxMinutes.
  double minutes = 0;
  // The player and its parameters, in one line.
  std::string parameters;
  // What the human model did (zero for the perfect player).
  HumanTally tally;
  // What went wrong outside the game's rules (no scene, no level), if anything.
  std::string problem;
};

// Plays with the lot levels of `levels` (the shipped ones when null).
BotRun PlayLot(const BotOptions& options, std::shared_ptr<const LotAssetList> levels = nullptr);

// "lot N: bought out in M.M minutes, parked P, lost L, longest wait for a purchase W s".
std::string Summary(const BotRun& run);

}  // namespace lotbot
