#pragma once
// The economy of the shipped lot levels as the bot plays them: each level
// bought out from nothing, and lot 1 with a bot that only sends cars. Its
// table, and its plot: the cash over time of every level.
#include <ostream>
#include <string>
#include <vector>

#include "levelgen/canvas.h"
#include "lotbot/lot_bot.h"

namespace lotbot {

struct EconomyReport {
  std::vector<BotRun> buyers;
  BotRun sender;
  std::vector<std::string> names;
  std::string problem;
};

// The sender plays lot 1 for this long, game minutes.
inline constexpr double kSenderMinutes = 10;

EconomyReport BuildEconomyReport(std::shared_ptr<const LotAssetList> levels = nullptr);
void PrintEconomyTable(const EconomyReport& report, std::ostream& out);

inline constexpr int kPlotWidth = 1400;
inline constexpr int kPlotHeight = 700;
levelgen::Canvas DrawEconomyPlot(const EconomyReport& report);
// The colour of lot level `level` (1-based) in the plot, so tests can find it.
levelgen::Rgb LevelColour(int level);

}  // namespace lotbot
