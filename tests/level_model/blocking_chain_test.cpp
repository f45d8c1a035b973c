// The blocking chain laid out on small lots: the pieces asked for, every
// blocker walled in, and exactly one repositioning move per link, played
// from the chain's far end.
#include "level_model/blocking_chain.h"

#include <gtest/gtest.h>

#include "level_builders.h"
#include "level_model/chain_generator.h"
#include "level_model/gadgets.h"
#include "level_model/placement.h"
#include "level_model/solver.h"
#include "level_model/state_space.h"

using namespace level_model;

namespace {

constexpr int kSeeds = 40;

struct ChainCase {
  const char* name;
  int width;
  int height;
  ChainSpec spec;
  int pedestrians = 0;
  std::vector<ClosedExit> closed;
};

// Lays the chain with the first of kSeeds seeds that has room for it.
std::optional<GridLevel> layFirst(const ChainCase& c, std::uint64_t& seed) {
  for (seed = 1; seed <= kSeeds; ++seed) {
    LevelRandom random(seed);
    GridLevel level = level_builders::Lot(c.width, c.height);
    level.closedExits = c.closed;
    Placement placement(random, {2});
    bool routed = true;
    for (int i = 0; i < c.pedestrians && routed; ++i) {
      level.pedestrians.emplace_back();
      routed = placement.placePedestrian(level, i);
    }
    if (routed && LayBlockingChain(level, random, c.spec)) return level;
  }
  return std::nullopt;
}

std::vector<ClosedExit> closedEdge(Direction side, int lanes) {
  std::vector<ClosedExit> out;
  for (int lane = 0; lane < lanes; ++lane) out.push_back({side, lane});
  return out;
}

class LaysChain : public testing::TestWithParam<ChainCase> {};

TEST_P(LaysChain, OneRepositioningMovePerWalledLinkPlayedFromTheFarEnd) {
  const ChainCase& c = GetParam();
  std::uint64_t seed = 0;
  const std::optional<GridLevel> level = layFirst(c, seed);
  ASSERT_TRUE(level) << "no room in " << kSeeds << " seeds";
  SCOPED_TRACE(seed);
  ASSERT_EQ(CheckLevel(*level), "");
  EXPECT_EQ(level->carOutVehicle, 0);
  EXPECT_EQ(static_cast<int>(level->vehicles.size()), c.spec.vehicles);
  EXPECT_EQ(static_cast<int>(level->barriers.size()), c.spec.barriers);
  EXPECT_EQ(level->vehicles[0].length, c.spec.carOutLength);

  const Board board(*level);
  for (int i = 1; i <= c.spec.links; ++i) EXPECT_TRUE(board.walledIn(board.start(), i)) << i;

  const Solution solution = Solve(*level);
  ASSERT_EQ(solution.status, SolveStatus::Solved);
  EXPECT_EQ(solution.minMoves, c.spec.links + 1);
  for (int k = 0; k < solution.minMoves; ++k) {
    EXPECT_EQ(solution.moves[k].vehicle, c.spec.links - k) << "move " << k + 1;
  }
  // The level tool names the chain once it has two links; one walled
  // blocker shifted aside is a plain back-up.
  const bool named = FindGadgets(*level, solution.moves) & GadgetBit(Gadget::BlockingChain);
  EXPECT_EQ(named, c.spec.links >= 2);
  const SpaceFigures space = MapStateSpace(*level);
  ASSERT_TRUE(space.complete);
  EXPECT_EQ(space.startRepositioning, c.spec.links);
  EXPECT_EQ(space.deadEnds, 0u);
}

INSTANTIATE_TEST_SUITE_P(
    SmallLots, LaysChain,
    testing::Values(ChainCase{"OneLink", 5, 5, {1, 2, {2}, 3, 3}, 0, {}},
                    ChainCase{"ThreeLinksAndFillers", 6, 8, {3, 2, {2}, 8, 6}, 0, {}},
                    ChainCase{"LongBlockers", 8, 10, {2, 2, {3}, 6, 3}, 0, {}},
                    ChainCase{"BesideARoute", 7, 8, {3, 2, {2}, 8, 5}, 1, {}},
                    // The side edges are closed along their whole length:
                    // a blocker across the 3-cell lot is walled by them alone.
                    ChainCase{"WalledByClosedExitsAlone",
                              3,
                              4,
                              {1, 2, {2}, 0, 2},
                              0,
                              [] {
                                auto exits = closedEdge(Direction::PositiveX, 4);
                                for (ClosedExit e : closedEdge(Direction::NegativeX, 4))
                                  exits.push_back(e);
                                for (ClosedExit e : closedEdge(Direction::NegativeZ, 3))
                                  exits.push_back(e);
                                return exits;
                              }()}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(LaysChain, SameSeedSameLotAndNoRoomIsAFailure) {
  const ChainCase c{"", 6, 8, {3, 2, {2}, 8, 6}, 0, {}};
  std::uint64_t a = 0, b = 0;
  EXPECT_EQ(layFirst(c, a), layFirst(c, b));
  // Four links need at least five lanes' worth of cells: a 3x3 lot has nine.
  GridLevel tiny = level_builders::Lot(3, 3);
  for (std::uint64_t seed = 1; seed <= kSeeds; ++seed) {
    LevelRandom random(seed);
    GridLevel level = tiny;
    EXPECT_FALSE(LayBlockingChain(level, random, {4, 2, {2}, 8, 5})) << seed;
  }
  // No barrier to wall the chain with, and no closed exit either.
  EXPECT_FALSE(layFirst({"", 6, 6, {2, 2, {2}, 0, 3}, 0, {}}, a));
}

// The generator makes a car-out target that asks for a chain of waiting
// moves by laying one out, and turns down a target without the vehicles
// for it.
TEST(ChainGenerator, MeetsAChainTargetAndRefusesOneWithTooFewVehicles) {
  GeneratorTarget t;
  t.width = 7;
  t.height = 10;
  t.carOut = true;
  t.vehicles = 10;
  t.minMoves = 7;
  t.minChain = 7;
  t.barriers = 12;
  t.pedestrians = 1;
  ASSERT_TRUE(IsChainTarget(t));
  const Generated g = GenerateLevel(t, 5);
  ASSERT_TRUE(g.ok) << g.problem;
  EXPECT_EQ(g.solution.minMoves, 7);
  EXPECT_EQ(g.level.generatedFrom, (Provenance{5, t}));
  EXPECT_EQ(GenerateLevel(t, 5).level, g.level);
  EXPECT_EQ(MapStateSpace(g.level).startRepositioning, 6);

  t.vehicles = 6;
  EXPECT_NE(CheckTarget(t), "");
  EXPECT_FALSE(GenerateLevel(t, 5).ok);
}

}  // namespace
