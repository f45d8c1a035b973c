// The ideas a solution shows, on small lots made to show one each.
#include "level_model/ideas.h"

#include <gtest/gtest.h>

#include "level_builders.h"
#include "level_model/solver.h"

using namespace level_model;
using namespace level_builders;

namespace {

// The check is EXPECT because gtest's ASSERT macros return without a value, which a function
// returning IdeaSet cannot do.
IdeaSet ideasOf(const GridLevel& level) {
  const Solution s = Solve(level);
  EXPECT_EQ(s.status, SolveStatus::Solved);
  return FindIdeas(level, s.moves);
}

TEST(Ideas, EachSmallLotShowsTheIdeaItWasMadeFor) {
  struct Case {
    const char* name;
    GridLevel level;
    Idea idea;
  };
  // With pedestrians: the route closes vehicle 0's near way out.
  GridLevel walker = Lot(5, 5);
  walker.vehicles = {Car(2, 0, 2, "+Z"), Car(0, 3, 2, "+X")};
  walker.pedestrians = {Pedestrian{{{1, 0}, {0, 0}}}};
  const Case cases[] = {
      {"loop", LoopLevel(), Idea::Loop},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const IdeaSet found = ideasOf(c.level);
    // Tests one bit rather than equality, so a lot may show further ideas and still pass.
    EXPECT_TRUE(found & IdeaBit(c.idea)) << IdeaList(found);
  }
  // Vehicle 0 drives along column 2 and vehicle 1 along row 3, while the route covers (1, 0) and
  // (0, 0), so neither lane meets it.
  EXPECT_FALSE(ideasOf(walker) & IdeaBit(Idea::Pedestrian)) << "the route costs nothing here";
}

TEST(Ideas, VehiclesThatSimplyLeaveShowNone) {
  GridLevel free = Lot(6, 6);
  // Row 0, row 5 and column 3 are clear ahead of their vehicles, so one move each wins in any
  // order.
  free.vehicles = {Car(0, 0, 2, "+X"), Car(0, 5, 2, "-X"), Car(3, 2, 2, "+Z")};
  EXPECT_EQ(ideasOf(free), 0u) << IdeaList(ideasOf(free));
  EXPECT_EQ(IdeaList(0), "-");
  EXPECT_EQ(IdeaList(IdeaBit(Idea::Swap) | IdeaBit(Idea::Loop)), "loop, swap");
}

}  // namespace
