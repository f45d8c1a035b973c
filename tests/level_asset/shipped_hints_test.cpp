// The hint over many positions of the shipped levels, in the model: from
// each of a thousand seeded reachable positions over ten levels, doing what
// the hints say wins in exactly the shortest number of moves from there,
// and every move the hint gives crosses no pedestrian route (the shipped
// levels are made so that no crossing shortens a way). The real scene plays
// a few of these through presses and swipes (tests/puzzle/hint_play_test.cpp).
#include <gtest/gtest.h>

#include <random>

#include "level_asset/level_asset.h"
#include "level_model/hint.h"
#include "platform/assets.h"
#include "puzzle_world/level_asset_list.h"

namespace {

using namespace level_model;

// Spread over the curve, bosses and challenges among them.
constexpr int kLevels[] = {3, 12, 21, 30, 43, 51, 59, 65, 152, 159};
constexpr int kPositionsPerLevel = 100;
// A scramble is up to this many random safe moves long.
constexpr int kLongestScramble = 40;

GridLevel shipped(int index) {
  LevelAssetList assets(platform::AssetsDirectory() + "/levels");
  std::string error;
  const LevelData* asset = assets.get(index, error);
  auto level = asset ? level_asset::GridLevelOf(*asset, index, error) : std::nullopt;
  if (!level) ADD_FAILURE() << index << ": " << error;
  return level.value_or(GridLevel{});
}

// Seeded random moves that risk no pedestrian and leave the level unwon.
LotState scramble(const Board& board, std::mt19937_64& rng) {
  const int moves = static_cast<int>(rng() % (kLongestScramble + 1));
  return Scramble(board, board.start(), rng, moves);
}

class ShippedHints : public testing::TestWithParam<int> {};

TEST_P(ShippedHints, FollowingThemWinsInTheRemainingMinimumFromAnyPosition) {
  const GridLevel level = shipped(GetParam());
  ASSERT_TRUE(CheckLevel(level).empty());
  const Board board(level);
  std::mt19937_64 rng(static_cast<std::uint64_t>(GetParam()) * 7919u);
  // One search kept for the whole level, as the scene keeps it.
  HintSearch hints(level);
  for (int n = 0; n < kPositionsPerLevel; ++n) {
    const LotState from = scramble(board, rng);
    SolveOptions options;
    options.rule = PedestrianRule::TimedCrossing;
    options.from = &from;
    const int minimum = Solve(level, options).minMoves;
    LotState s = from;
    int moves = 0;
    for (HintAnswer a = hints.next(s); a.kind == HintAnswer::Kind::Move; a = hints.next(s)) {
      ASSERT_EQ(a.remaining, minimum - moves) << "position " << n << ", move " << moves;
      ASSERT_TRUE(a.crossing.empty()) << "position " << n << ", move " << moves;
      const MoveOutcome out = board.slide(s, a.move);
      ASSERT_TRUE(out.result == MoveResult::Stopped || out.result == MoveResult::Left);
      s = board.apply(s, a.move, out);
      ++moves;
    }
    EXPECT_TRUE(board.isWon(s)) << "position " << n;
    EXPECT_EQ(moves, minimum) << "position " << n;
  }
}

INSTANTIATE_TEST_SUITE_P(Assets, ShippedHints, testing::ValuesIn(kLevels),
                         [](const testing::TestParamInfo<int>& info) {
                           return LevelAssetList::FileName(info.param).substr(0, 9);
                         });

}  // namespace
