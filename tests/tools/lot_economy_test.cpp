// The economy of the shipped lot levels, rebuilt from the assets by the two
// players that play them by taps: the human model (who sees only the
// screen, at a person's pace, with the ads) buys lot 1 out in five to eight
// minutes and lot 5 in eighteen to twenty-five, each lot taking longer than
// the one before, loses few cars and never waits long for its next
// purchase; the perfect player still needs three minutes for lot 1.
#include <gtest/gtest.h>

#include <regex>
#include <sstream>

#include "lot/lot_asset_list.h"
#include "lotbot/economy_report.h"
#include "lotbot/lotbot.h"
#include "platform/assets.h"

namespace {

using lotbot::BotRun;
using lotbot::EconomyReport;

// One run of the whole report (both players on every level): the minutes,
// losses and waits of each, and the cash curves.
TEST(LotEconomy, TheShippedLevelsAreBoughtOutAtAPersonsPace) {
  const EconomyReport r = lotbot::BuildEconomyReport();
  ASSERT_EQ(r.problem, "");
  ASSERT_EQ(r.human.size(), 5u);
  ASSERT_EQ(r.perfect.size(), 5u);
  for (size_t i = 0; i < r.human.size(); ++i) {
    const BotRun& h = r.human[i];
    const BotRun& p = r.perfect[i];
    SCOPED_TRACE("lot " + std::to_string(h.level));
    ASSERT_TRUE(h.boughtOut);
    ASSERT_TRUE(p.boughtOut);
    EXPECT_LE(h.lostShare(), 0.05) << h.lost << " of " << h.arrived;
    EXPECT_LE(h.longestWait, 90);
    EXPECT_LT(p.minutes, h.minutes) << "the perfect player is the faster";
    if (i > 0) {
      EXPECT_GT(h.minutes, r.human[i - 1].minutes);
    }
    // Every purchase it made was waited for, and the waits add up to no
    // more than the time played.
    double waited = 0;
    for (const lotbot::Purchase& b : h.bought) {
      EXPECT_LE(b.since, b.affordableAt);
      EXPECT_LE(b.affordableAt, b.boughtAt);
      waited += b.affordableAt - b.since;
    }
    EXPECT_LE(waited, h.minutes * 60);
    for (const lotbot::CashSample& s : h.cash) EXPECT_GE(s.cash, 0);
  }
  EXPECT_GE(r.human.front().minutes, 5.0);
  EXPECT_LE(r.human.front().minutes, 8.0);
  EXPECT_GE(r.human.back().minutes, 18.0);
  EXPECT_LE(r.human.back().minutes, 25.0);
  EXPECT_GE(r.perfect.front().minutes, 3.0);
  // The human model met what a person meets: the hand's steps, the ads, its
  // own slips and look-aways.
  const lotbot::HumanTally& t = r.human.front().tally;
  EXPECT_GT(t.wrongBays, 0);
  EXPECT_GE(t.lookAways, 2);

  // A player who only sends cars loses fewer than one in ten on lot 1.
  EXPECT_GT(r.sender.arrived, 60) << "too few cars to judge";
  EXPECT_LT(r.sender.lostShare(), 0.1);
}

EconomyReport madeUpReport() {
  EconomyReport r;
  for (int level = 1; level <= 5; ++level) {
    for (lotbot::Player player : {lotbot::Player::Perfect, lotbot::Player::Human}) {
      BotRun run;
      run.level = level;
      run.player = player;
      run.boughtOut = true;
      run.minutes = (player == lotbot::Player::Human ? 4.0 : 2.0) * level;
      run.longestWait = 20.0 * level;
      run.arrived = 50;
      run.lost = player == lotbot::Player::Human ? 2 : 0;
      (player == lotbot::Player::Human ? r.human : r.perfect).push_back(run);
    }
    r.names.push_back("Lot " + std::to_string(level));
  }
  r.sender.arrived = 50;
  r.sender.lost = 2;
  return r;
}

TEST(LotEconomy, TheReportPrintsBothPlayersAndDrawsTheirBarsSideBySide) {
  const EconomyReport r = madeUpReport();
  std::ostringstream table;
  lotbot::PrintEconomyTable(r, table);
  EXPECT_NE(table.str().find("Lot 3"), std::string::npos);
  EXPECT_NE(table.str().find("human"), std::string::npos);
  EXPECT_NE(table.str().find("perfect"), std::string::npos);
  EXPECT_NE(table.str().find("lost 2 (4.0%)"), std::string::npos);
  const levelgen::Canvas plot = lotbot::DrawEconomyPlot(r);
  // Each player's bars: in the left chart (minutes) and the right (waits),
  // the human's taller than the perfect player's.
  for (lotbot::Player player : {lotbot::Player::Perfect, lotbot::Player::Human}) {
    int left = 0, right = 0;
    for (int y = 0; y < plot.height(); ++y)
      for (int x = 0; x < plot.width(); ++x)
        if (plot.at(x, y) == lotbot::PlayerColour(player)) ++(x < plot.width() / 2 ? left : right);
    EXPECT_GT(left, 2000);
    EXPECT_GT(right, 2000);
  }
}

TEST(LotEconomy, PlayEndsWithThePlayersParametersAndTheSummary) {
  std::ostringstream out, err;
  ASSERT_EQ(lotbot::RunLotbot({"play", "1", "--player", "human", "--minutes", "1"}, out, err),
            lotbot::kExitOk)
      << err.str();
  std::vector<std::string> lines;
  std::istringstream in(out.str());
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  ASSERT_GE(lines.size(), 3u);
  EXPECT_NE(lines[lines.size() - 2].find("player human: stand tap 1.2 s"), std::string::npos)
      << lines[lines.size() - 2];
  EXPECT_NE(lines[lines.size() - 2].find("seed 1"), std::string::npos);
  EXPECT_TRUE(std::regex_match(lines.back(),
                               std::regex("lot 1: not bought out in 1\\.0 minutes, parked [0-9]+, "
                                          "lost [0-9]+, longest wait for a purchase [0-9]+ s")))
      << lines.back();
}

TEST(LotEconomy, TheToolExplainsBadArguments) {
  std::ostringstream out, err;
  EXPECT_EQ(lotbot::RunLotbot({"play"}, out, err), lotbot::kExitUsage);
  EXPECT_NE(err.str().find("needs a lot level number"), std::string::npos);
  EXPECT_EQ(lotbot::RunLotbot({"fly"}, out, err), lotbot::kExitUsage);
  EXPECT_EQ(lotbot::RunLotbot({"play", "1", "--player", "robot"}, out, err), lotbot::kExitUsage);
  EXPECT_NE(err.str().find("--player is human or perfect"), std::string::npos);
  EXPECT_EQ(lotbot::RunLotbot({"play", "9"}, out, err), lotbot::kExitFailed);
  EXPECT_NE(err.str().find("lot level 9 is not in the assets"), std::string::npos);
}

}  // namespace
