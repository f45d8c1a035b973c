/*
 * Plays a level `options.games` times with randomly chosen useful moves and averages the moves per
 * game. A game that gets stuck or runs out of moves enters the average as maxMoves.
 */
#include "level_model/random_player.h"

#include "level_model/board.h"
#include "level_model/level_random.h"

namespace level_model {

namespace {

// Moves one game took, maxMoves when it did not end.
int playOnce(const Board& board, LevelRandom& random, int maxMoves) {
  LotState s = board.start();
  for (int made = 0; made < maxMoves; ++made) {
    if (board.isWon(s)) return made;
    const std::vector<Move> moves = board.usefulMoves(s);
    if (moves.empty()) return maxMoves;
    const Move m = moves[random.below(static_cast<std::uint32_t>(moves.size()))];
    s = board.apply(s, m, board.slide(s, m));
  }
  return maxMoves;
}

}  // namespace

RandomPlayFigures PlayRandomly(const GridLevel& level, const RandomPlayOptions& options) {
  RandomPlayFigures f;
  if (!CheckLevel(level).empty() || options.games <= 0) return f;
  const Board board(level);
  LevelRandom seeds(options.seed);
  double total = 0;
  for (int g = 0; g < options.games; ++g) {
    // A generator of its own for each game keeps its draws independent of how many moves the
    // earlier games made.
    LevelRandom random(seeds.next());
    const int moves = playOnce(board, random, options.maxMoves);
    if (moves >= options.maxMoves) ++f.unfinished;
    total += moves;
  }
  f.meanMoves = total / options.games;
  return f;
}

}  // namespace level_model
