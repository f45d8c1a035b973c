#pragma once
// Search over the lot's states (rules in board.h) for the minimum number of
// moves, how many states the search reached, and one shortest solution. A
// move is one swipe in the game, so the minimum is also the smallest move
// budget a boss level can have.
//
// The search is breadth-first over layers of equal lower bound: a state's
// bound is the moves made so far plus the moves it needs at least - one per
// vehicle still in the lot, and one more while a core of vehicles blocks
// itself (board.h, clearLeavers). A move that takes a vehicle out keeps the
// bound, any other raises it by one, so each layer is searched to the end
// before the next one. Once no core is left the rest is exact - every
// vehicle drives out in turn - so a state without a core ends the search
// there. On a car-out level the bound is the car-out vehicle's own move plus
// one move for each vehicle on the less crowded of its open ways, and the
// search ends at a state in which it can drive out; there a move that puts
// a vehicle on that way raises the bound by two, and the state it reaches
// waits for the layer after next. This finds the same
// minimum as a plain breadth-first search while skipping the orders in
// which free vehicles could leave.
#include <cstdint>
#include <string>
#include <vector>

#include "level_model/board.h"

namespace level_model {

struct SolveOptions {
  // Give up after reaching this many distinct states (bounds the memory:
  // about 40 bytes a state).
  std::uint64_t maxStates = 4'000'000;
  // Give up when no solution has at most this many moves; 0 sets no bound.
  int maxMoves = 0;
  // How pedestrian routes bound the moves (board.h).
  PedestrianRule rule = PedestrianRule::RouteIsWall;
  // Search from this position of the level's vehicles instead of the
  // level's start (a hint asked for in the middle of play); null: the start.
  const LotState* from = nullptr;
};

enum class SolveStatus : std::uint8_t {
  Solved,
  // The start is won already: nothing to play.
  AlreadyWon,
  // No sequence of moves wins.
  Unsolvable,
  // A bound of SolveOptions was reached first.
  GaveUp,
  // The level fails checkLevel.
  Malformed,
};

struct Solution {
  SolveStatus status = SolveStatus::Malformed;
  // The minimum number of moves when Solved, 0 when AlreadyWon, else -1.
  int minMoves = -1;
  // Distinct lot states the search reached, the start included.
  std::uint64_t statesExplored = 0;
  std::vector<Move> moves;
  // What is wrong (Malformed) or which bound stopped the search (GaveUp).
  std::string problem;
};

Solution Solve(const GridLevel& level, const SolveOptions& options = {});

// Whether a level may ship: well formed, not won at the start, solvable and,
// on a boss level, with a move budget of at least the minimum.
struct Verdict {
  bool accepted = false;
  // Why not, in words, when rejected.
  std::string reason;
  Solution solution;
};

Verdict ValidateLevel(const GridLevel& level, const SolveOptions& options = {});

// Plays moves by the rules, one after another, up to the win.
struct Replay {
  bool won = false;
  // Moves played before the end or before the first refused move.
  int played = 0;
  // Empty when every move drove a vehicle and none was left over after the
  // win; else why the replay stopped.
  std::string problem;
  LotState final;
};

Replay ReplayMoves(const GridLevel& level, const std::vector<Move>& moves);

const char* StatusName(SolveStatus s);
const char* DriveName(Drive d);

}  // namespace level_model
