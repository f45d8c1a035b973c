// A core's map and its laying into a lot: the pieces read from a map are
// the ones written, and a laid core's walls are where its openings were closed.
#include "level_model/core_text.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "level_model/board.h"
#include "level_model/embed_core.h"
#include "level_model/solver.h"

using namespace level_model;

namespace {

// 4x3: vehicle a faces +Z in column 1, b faces -X in row 0, c faces +X in
// row 2; a barrier; open: row 0 on -X, row 2 on +X and column 1 on +Z.
const CoreText kCore = {
    "+#.##+", "#.AcC.", "#.a.X#", ".Bb..#", "+####+",
};

GridLevel parsed(const CoreText& text) {
  GridLevel core;
  std::string error;
  EXPECT_TRUE(ParseCoreText(text, core, error)) << error;
  return core;
}

bool closed(const GridLevel& l, Direction side, int lane) {
  return IsClosed(l, side, lane);
}

TEST(CoreText, ReadsEveryPieceAndWritesTheSameMapBack) {
  const GridLevel core = parsed(kCore);
  EXPECT_EQ(core.width, 4);
  EXPECT_EQ(core.height, 3);
  ASSERT_EQ(core.vehicles.size(), 3u);
  EXPECT_EQ(core.vehicles[0], (Vehicle{{1, 1}, 2, Direction::PositiveZ}));
  EXPECT_EQ(core.vehicles[1], (Vehicle{{0, 0}, 2, Direction::NegativeX}));
  EXPECT_EQ(core.vehicles[2], (Vehicle{{2, 2}, 2, Direction::PositiveX}));
  EXPECT_EQ(core.barriers, (std::vector<Cell>{{3, 1}}));
  EXPECT_EQ(core.closedExits.size(), 2u * 4 + 2u * 3 - 3);
  EXPECT_FALSE(closed(core, Direction::NegativeX, 0));
  EXPECT_FALSE(closed(core, Direction::PositiveX, 2));
  EXPECT_FALSE(closed(core, Direction::PositiveZ, 1));
  EXPECT_TRUE(closed(core, Direction::PositiveZ, 0));
  EXPECT_EQ(WriteCoreText(core), kCore);
}

TEST(CoreText, TurnsDownWhatIsNotACoreMap) {
  const struct {
    const char* why;
    CoreText text;
  } cases[] = {
      {"rows of two lengths", {"+##+", "#..#", "#...#", "+##+"}},
      {"a corner that is not +", {"###+", "#..#", "+##+"}},
      {"an unknown border character", {"+##+", "#..?", "+##+"}},
      {"an unknown cell character", {"+###+", "#.?.#", "+###+"}},
      {"a vehicle without a capital", {"+###+", "#aa.#", "+###+"}},
      {"a vehicle with two capitals", {"+###+", "#AA.#", "+###+"}},
      {"a capital inside a vehicle", {"+####+", "#aAa.#", "+####+"}},
      {"a vehicle of one cell", {"+###+", "#A..#", "+###+"}},
      {"a vehicle bent round a corner", {"+###+", "#a..#", "#Aa.#", "+###+"}},
      {"no cell inside", {"++", "++"}},
  };
  for (const auto& c : cases) {
    GridLevel core;
    std::string error;
    EXPECT_FALSE(ParseCoreText(c.text, core, error)) << c.why;
    EXPECT_FALSE(error.empty()) << c.why;
  }
}

// Laid in the lot's -X, -Z corner, the core's closed openings on the lot's
// edges become closed exits and those inside the lot barriers just outside
// it; its open ones stay open, and the core still needs what it needed alone.
TEST(EmbedCore, WallsTheCoreWhereItsOpeningsWereClosed) {
  const GridLevel core = parsed(kCore);
  GridLevel lot;
  lot.width = 7;
  lot.height = 6;
  lot.barriers = {{6, 5}};
  std::string error;
  ASSERT_TRUE(EmbedCore(lot, core, {0, 0}, error)) << error;
  ASSERT_EQ(lot.vehicles.size(), 3u);
  EXPECT_EQ(lot.vehicles[0].cell, (Cell{1, 1}));
  EXPECT_EQ(lot.barriers.front(), (Cell{6, 5}));
  auto barrier = [&](Cell c) {
    return std::find(lot.barriers.begin(), lot.barriers.end(), c) != lot.barriers.end();
  };
  EXPECT_TRUE(barrier({3, 1}));
  // +X side: rows 0 and 1 closed, row 2 open.
  EXPECT_TRUE(barrier({4, 0}));
  EXPECT_TRUE(barrier({4, 1}));
  EXPECT_FALSE(barrier({4, 2}));
  // +Z side: columns 0, 2 and 3 closed, column 1 open.
  EXPECT_TRUE(barrier({0, 3}));
  EXPECT_FALSE(barrier({1, 3}));
  EXPECT_TRUE(barrier({3, 3}));
  // The lot's own edges: -X rows 1 and 2 closed, row 0 open; -Z all closed.
  EXPECT_FALSE(IsClosed(lot, Direction::NegativeX, 0));
  EXPECT_TRUE(IsClosed(lot, Direction::NegativeX, 1));
  EXPECT_TRUE(IsClosed(lot, Direction::NegativeZ, 3));
  EXPECT_FALSE(IsClosed(lot, Direction::NegativeZ, 4));
  EXPECT_EQ(Solve(lot).minMoves, Solve(core).minMoves);
}

TEST(EmbedCore, TurnsDownACoreThatDoesNotFitAndLeavesTheLotAlone) {
  const GridLevel core = parsed(kCore);
  GridLevel lot;
  lot.width = 7;
  lot.height = 6;
  lot.vehicles = {{{1, 4}, 2, Direction::PositiveX}};
  const struct {
    const char* why;
    Cell at;
    std::vector<ClosedExit> closedExits;
  } cases[] = {
      {"beyond the lot's +X edge", {4, 0}, {}},
      {"a wall on the lot's vehicle", {0, 1}, {}},
      {"an open lane closed at the lot's edge", {0, 0}, {{Direction::NegativeX, 0}}},
  };
  for (const auto& c : cases) {
    GridLevel l = lot;
    l.closedExits = c.closedExits;
    const GridLevel before = l;
    std::string error;
    EXPECT_FALSE(EmbedCore(l, core, c.at, error)) << c.why;
    EXPECT_FALSE(error.empty()) << c.why;
    EXPECT_EQ(l, before) << c.why;
  }
}

}  // namespace
