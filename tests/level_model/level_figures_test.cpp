// What the level tool measures of a level: the gadgets its solution shows,
// the longest chain of moves that wait for each other, and the figures
// summed up for a level.
#include "level_model/level_figures.h"

#include <gtest/gtest.h>

#include "level_builders.h"
#include "level_model/dependency_chain.h"
#include "level_model/gadgets.h"

using namespace level_model;
using level_builders::Car;
using level_builders::Lot;

namespace {

// Two cars that drive out by +X in any order.
GridLevel freeCars() {
  GridLevel level = Lot(6, 6);
  level.vehicles = {Car(0, 0, 2, "+X"), Car(2, 3, 2, "+X")};
  return level;
}

// Two cars in row 2 with a barrier behind them: the outer one first.
GridLevel corridor() {
  GridLevel level = Lot(6, 6);
  level.vehicles = {Car(1, 2, 2, "+X"), Car(3, 2, 2, "+X")};
  level.barriers = {{0, 2}};
  return level;
}

// A car whose row is closed at the -X edge, waiting for a bus across its
// way out by +X.
GridLevel closedExit() {
  GridLevel level = Lot(6, 6);
  level.vehicles = {Car(1, 2, 2, "+X"), Car(4, 1, 2, "+Z")};
  level.closedExits = {{Direction::NegativeX, 2}};
  return level;
}

TEST(LevelFigures, GadgetsAndChainsOfSmallLots) {
  struct Case {
    const char* name;
    GridLevel level;
    GadgetSet gadgets;
    int chain;
  };
  const Case cases[] = {
      {"free cars", freeCars(), 0, 1},
      {"corridor", corridor(), GadgetBit(Gadget::Corridor), 2},
      {"closed exit", closedExit(), GadgetBit(Gadget::ClosedExit), 2},
      {"loop", level_builders::LoopLevel(), GadgetBit(Gadget::Loop) | GadgetBit(Gadget::ClosedExit),
       5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Solution s = Solve(c.level);
    ASSERT_EQ(s.status, SolveStatus::Solved);
    EXPECT_EQ(GadgetList(FindGadgets(c.level, s.moves)), GadgetList(c.gadgets));
    EXPECT_EQ(LongestChain(c.level, s.moves), c.chain);
  }
  EXPECT_EQ(LongestChain(freeCars(), {}), 0);
}

TEST(LevelFigures, GadgetListsReadBackAndRefuseUnknownNames) {
  const GadgetSet set = GadgetBit(Gadget::BackUp) | GadgetBit(Gadget::Shuttle);
  EXPECT_EQ(GadgetList(set), "back-up, shuttle");
  EXPECT_EQ(ParseGadgetList(GadgetList(set)), set);
  EXPECT_EQ(ParseGadgetList("-"), GadgetSet{0});
  EXPECT_EQ(ParseGadgetList("loop, teleport"), std::nullopt);
}

// The loop needs one slide beyond its four vehicles' moves; nothing in it
// is a dead end, and the random player is seeded.
TEST(LevelFigures, TheLoopMeasuredTwiceGivesTheSameFigures) {
  const GridLevel level = level_builders::LoopLevel();
  const LevelFigures f = MeasureLevel(level);
  ASSERT_EQ(f.solution.minMoves, 5);
  EXPECT_EQ(f.extra, 1);
  EXPECT_EQ(f.timedMinMoves, 5);
  ASSERT_TRUE(f.space.complete);
  EXPECT_EQ(f.space.deadEnds, 0u);
  EXPECT_GE(f.worstGap, 0);
  EXPECT_GE(f.randomRatio, 1.0);
  EXPECT_EQ(MeasureLevel(level).randomRatio, f.randomRatio);
}

}  // namespace
