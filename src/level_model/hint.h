#pragma once
// The hint: the next move of a shortest way to the win from any position of
// a level, as the player has left it.
//
// A player may drive across a pedestrian's route at right angles while the
// walker is elsewhere (board.h, the timed-crossing rule), so the hint looks
// for the shortest way under that rule. Where a way of the same length
// exists that crosses no route at all (every shipped level from its start,
// as the level tool makes them), that one is given: its moves are safe
// whenever they are made. Only where a crossing makes the way shorter - or
// is the only way left, as after a player crossed a route and stopped
// beyond it - does the hint give a move that drives over route cells, and
// it names them: that move has to wait until the walker is clear of them.
//
// A search from a position costs what solving the level costs from there
// (milliseconds on the shipped levels, solver.h); a player who follows the
// hints stays on the way found, so the hint keeps that way and answers the
// next positions on it without searching again.
#include <string>
#include <vector>

#include "level_model/board.h"
#include "level_model/solver.h"

namespace level_model {

struct HintAnswer {
  enum class Kind : std::uint8_t {
    // `move` is the next move of a shortest way.
    Move,
    // The position is won: nothing is left to do.
    Won,
    // No move can win from here (a dead end): only a restart helps.
    NoWay,
    // The search reached its bound first.
    GaveUp,
  };
  Kind kind = Kind::NoWay;
  Move move;
  // Moves from this position to the win, this one included; 0 when won,
  // -1 when there is no way.
  int remaining = -1;
  // The pedestrian route cells the move drives over or stops on, nearest
  // first: the walkers must be clear of them. Empty for a safe move.
  std::vector<Cell> crossing;
};

class HintSearch {
 public:
  // The level must pass CheckLevel; positions are of its vehicles.
  explicit HintSearch(GridLevel level, std::uint64_t maxStates = SolveOptions{}.maxStates);

  const GridLevel& level() const { return level_; }
  HintAnswer next(const LotState& now);
  // Whether the last answer came from the way kept, without a search.
  bool lastFromKeptWay() const { return keptHit_; }

 private:
  bool solveFrom(const LotState& now);
  HintAnswer answerAt(std::size_t step) const;

  GridLevel level_;
  Board board_;
  std::uint64_t maxStates_;
  // The way found last: the positions along it, from the one asked about,
  // and the move made from each (one fewer).
  std::vector<LotState> wayStates_;
  std::vector<Move> wayMoves_;
  HintAnswer::Kind lastKind_ = HintAnswer::Kind::NoWay;
  bool keptHit_ = false;
};

// The route cells that a move from `s` drives over on its way to where it
// stops, or to the lot's edge, nearest first (empty when it does not drive).
std::vector<Cell> RouteCellsDriven(const GridLevel& level, const LotState& s, Move m);

// The moves from `s` that risk no pedestrian (the board's rule) and do not
// win: what a check that scrambles a level may play before asking for hints.
std::vector<Move> ScrambleMoves(const Board& board, const LotState& s);
// `moves` of those moves played from `s`, each picked by `rng` (fewer when
// none is left): a seeded scrambled position.
template <class Rng>
LotState Scramble(const Board& board, LotState s, Rng& rng, int moves) {
  for (int k = 0; k < moves; ++k) {
    const std::vector<Move> open = ScrambleMoves(board, s);
    if (open.empty()) break;
    const Move m = open[rng() % open.size()];
    s = board.apply(s, m, board.slide(s, m));
  }
  return s;
}

const char* HintKindName(HintAnswer::Kind kind);

}  // namespace level_model
