#pragma once
// Every position a player can reach in a level by the rules (board.h), and
// how far each one is from the win: what a wrong move can cost, and whether
// some sequence of moves leaves the level unwinnable (a dead end, from which
// only the restart button helps).
//
// The positions are found forwards from the start; their distances to the
// win backwards from the won ones, by running the moves in reverse
// (Board::predecessors) within the positions found. Two distances are kept
// per position: in moves, and in repositioning moves (moves that do not
// take a vehicle out), the least any way to the win needs.
#include <cstdint>
#include <vector>

#include "level_model/board.h"
#include "level_model/state_codec.h"
#include "level_model/state_table.h"

namespace level_model {

struct SpaceOptions {
  // Give up after this many positions (about 45 bytes each).
  std::uint64_t maxStates = 3'000'000;
  PedestrianRule rule = PedestrianRule::RouteIsWall;
};

struct SpaceFigures {
  // Every reachable position was found; the other figures are only given
  // when it was.
  bool complete = false;
  std::uint64_t states = 0;
  // Moves from the start to the win, the level's minimum; -1 when the
  // level cannot be won.
  int startDistance = -1;
  // Repositioning moves the start needs at least on any way to the win.
  int startRepositioning = -1;
  // The farthest from the win, in moves, that a reachable position still
  // winnable is.
  int worstDistance = -1;
  // Reachable positions from which the level can no longer be won.
  std::uint64_t deadEnds = 0;
};

class StateSpace {
 public:
  static constexpr int kNoWin = -1;

  StateSpace(const GridLevel& level, const SpaceOptions& options = {});

  bool complete() const { return complete_; }
  std::size_t size() const { return keys_.size(); }
  const Board& board() const { return board_; }
  // Position i, 0 being the start, in the order found (breadth first, so
  // by moves from the start).
  LotState state(std::size_t i) const;
  // Moves from position i to the win, or kNoWin.
  int distance(std::size_t i) const { return distance_[i]; }
  int repositioning(std::size_t i) const { return repositioning_[i]; }
  SpaceFigures figures() const;

 private:
  bool findForwards();
  void add(std::uint64_t key);
  void measureMoves();
  void measureRepositioning();
  // The positions one move before position i, by index.
  template <class Visit>
  void forEachPredecessor(std::uint32_t i, std::vector<Predecessor>& scratch, Visit visit) const;

  Board board_;
  StateCodec codec_;
  SpaceOptions options_;
  StateTable table_{1024};
  bool complete_ = false;
  std::vector<std::uint64_t> keys_;
  std::vector<std::int16_t> distance_;
  std::vector<std::int16_t> repositioning_;
};

SpaceFigures MapStateSpace(const GridLevel& level, const SpaceOptions& options = {});

// The level with its vehicles where they stand in `s`; vehicles gone in `s`
// are left out (and the car-out vehicle renumbered). Pieces that never move
// stay as they are.
GridLevel LevelAt(const GridLevel& level, const LotState& s);

}  // namespace level_model
