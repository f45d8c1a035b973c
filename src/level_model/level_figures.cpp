/*
 * Solves the level with routes as walls, takes the chain and gadgets from that solution's moves,
 * and sets the timed, state-space and random-play figures against its minimum.
 */
#include "level_model/level_figures.h"

#include "level_model/dependency_chain.h"
#include "level_model/gadgets.h"

namespace level_model {

LevelFigures MeasureLevel(const GridLevel& level, const FigureOptions& options) {
  LevelFigures f;
  f.solution = Solve(level, {options.maxStates, 0});
  // Everything below needs a known minimum, so an unsolved level keeps the defaults.
  if (f.solution.status != SolveStatus::Solved) return f;
  const int minimum = f.solution.minMoves;
  f.chain = LongestChain(level, f.solution.moves);
  f.gadgets = FindGadgets(level, f.solution.moves);
  f.timedMinMoves = minimum;
  if (!level.pedestrians.empty()) {
    SolveOptions timed{options.maxStates, 0, PedestrianRule::TimedCrossing};
    const Solution t = Solve(level, timed);
    f.timedMinMoves = t.status == SolveStatus::Solved ? t.minMoves : -1;
  }
  f.space = MapStateSpace(level, {options.maxSpaceStates, PedestrianRule::RouteIsWall});
  if (f.space.complete) {
    f.extra = f.space.startRepositioning;
    f.worstGap = f.space.worstDistance - f.space.startDistance;
  } else if (level.carOutVehicle < 0) {
    // 12 moves for 9 vehicles give 3. With a car-out vehicle and an incomplete map, extra stays
    // -1.
    f.extra = minimum - static_cast<int>(level.vehicles.size());
  }
  f.random = PlayRandomly(level, options.random);
  f.randomRatio = f.random.meanMoves / minimum;
  return f;
}

}  // namespace level_model
