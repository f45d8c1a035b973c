#pragma once
// The economy of the shipped lot levels as the two players meet it: each
// level bought out from nothing by the human model and by the perfect
// player, and lot 1 with a perfect player that only sends cars. Its table,
// and its plot: minutes to buy each level out and the longest wait for a
// purchase, the two players side by side.
#include <ostream>
#include <string>
#include <vector>

#include "levelgen/canvas.h"
#include "lotbot/lot_bot.h"

namespace lotbot {

struct EconomyReport {
  std::vector<BotRun> human;
  std::vector<BotRun> perfect;
  BotRun sender;
  std::vector<std::string> names;
  std::string problem;
};

// The sender plays lot 1 for this long, minutes.
inline constexpr double kSenderMinutes = 10;

EconomyReport BuildEconomyReport(std::shared_ptr<const LotAssetList> levels = nullptr);
void PrintEconomyTable(const EconomyReport& report, std::ostream& out);

inline constexpr int kPlotWidth = 1400;
inline constexpr int kPlotHeight = 700;
levelgen::Canvas DrawEconomyPlot(const EconomyReport& report);
// The colour of a player's bars in the plot, so tests can find them.
levelgen::Rgb PlayerColour(Player player);

}  // namespace lotbot
