// The economy of the shipped lot levels, rebuilt from the assets by the bot
// that plays them by taps: each level bought out takes longer than the one
// before, the first about five minutes and the fifth about twenty, and a
// player who only sends cars loses few to impatience on the first.
#include <gtest/gtest.h>

#include <sstream>

#include "lot/lot_asset_list.h"
#include "lotbot/economy_report.h"
#include "lotbot/lotbot.h"
#include "platform/assets.h"
#include "support/temp_dir.h"

namespace {

using lotbot::EconomyReport;

// One run of the whole report (it plays every level): the minutes to buy
// each level out, the sender's losses and the cash curves.
TEST(LotEconomy, TheShippedLevelsHaveTheDesignedShape) {
  const EconomyReport r = lotbot::BuildEconomyReport();
  ASSERT_EQ(r.problem, "");
  ASSERT_EQ(r.buyers.size(), 5u);
  for (const lotbot::BotRun& run : r.buyers) EXPECT_TRUE(run.boughtOut) << "lot " << run.level;
  EXPECT_GE(r.buyers.front().minutes, 4.0);
  EXPECT_LE(r.buyers.front().minutes, 6.0);
  for (size_t i = 1; i < r.buyers.size(); ++i)
    EXPECT_GT(r.buyers[i].minutes, r.buyers[i - 1].minutes * 1.1) << "lot " << i + 1;
  EXPECT_GE(r.buyers.back().minutes, 17.0);
  EXPECT_LE(r.buyers.back().minutes, 23.0);

  // A player who only sends cars loses fewer than one in ten on lot 1.
  EXPECT_GT(r.sender.arrived, 60) << "too few cars to judge";
  EXPECT_LT(r.sender.lostShare(), 0.1);

  // The cash never goes below zero and mostly rises: the bot buys in steps.
  for (const lotbot::BotRun& run : r.buyers) {
    ASSERT_GT(run.cash.size(), 10u);
    int rises = 0;
    for (size_t i = 1; i < run.cash.size(); ++i) {
      EXPECT_GE(run.cash[i].cash, 0);
      rises += run.cash[i].cash > run.cash[i - 1].cash;
    }
    EXPECT_GT(rises, static_cast<int>(run.cash.size()) / 2) << "lot " << run.level;
  }
}

TEST(LotEconomy, TheReportPrintsATableAndDrawsEveryLevelsCurve) {
  EconomyReport r;
  for (int level = 1; level <= 5; ++level) {
    lotbot::BotRun run;
    run.level = level;
    run.boughtOut = true;
    run.minutes = 4.0 * level;
    for (int i = 0; i <= 20; ++i) run.cash.push_back({run.minutes * i / 20, 100 * level * (i % 7)});
    r.buyers.push_back(run);
    r.names.push_back("Lot " + std::to_string(level));
  }
  r.sender.arrived = 50;
  r.sender.lost = 2;
  std::ostringstream table;
  lotbot::PrintEconomyTable(r, table);
  EXPECT_NE(table.str().find("Lot 3"), std::string::npos);
  EXPECT_NE(table.str().find("lost 2 (4.0%)"), std::string::npos);
  const levelgen::Canvas plot = lotbot::DrawEconomyPlot(r);
  for (int level = 1; level <= 5; ++level) {
    int marks = 0;
    for (int y = 0; y < plot.height(); ++y)
      for (int x = 0; x < plot.width(); ++x) marks += plot.at(x, y) == lotbot::LevelColour(level);
    EXPECT_GT(marks, 200) << "lot " << level;
  }
}

TEST(LotEconomy, TheToolExplainsBadArguments) {
  std::ostringstream out, err;
  EXPECT_EQ(lotbot::RunLotbot({"play"}, out, err), lotbot::kExitUsage);
  EXPECT_NE(err.str().find("needs a lot level number"), std::string::npos);
  EXPECT_EQ(lotbot::RunLotbot({"fly"}, out, err), lotbot::kExitUsage);
  EXPECT_EQ(lotbot::RunLotbot({"play", "9"}, out, err), lotbot::kExitFailed);
  EXPECT_NE(err.str().find("lot level 9 is not in the assets"), std::string::npos);
}

}  // namespace
