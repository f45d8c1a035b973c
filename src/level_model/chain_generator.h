#pragma once
// The generator's way to a car-out level that asks for a chain of waiting
// moves (GeneratorTarget::minChain above 1): the depth is laid out by
// LayBlockingChain (blocking_chain.h) with one walled blocker per move
// before the car-out vehicle's own, and the solver then proves each draw -
// the exact minimum, every move but the last one a repositioning move on
// every way to the win, the chain of waiting moves, no shorter way for a
// player who times a route crossing - and the first draw that passes is
// the level. Every choice comes from LevelRandom, so a seed and a target
// always give the same level.
#include <cstdint>

#include "level_model/generator.h"

namespace level_model {

// Whether GenerateLevel makes this target by laying a blocking chain.
bool IsChainTarget(const GeneratorTarget& target);

// Empty when a chain target can be laid out at all, else why not.
std::string CheckChainTarget(const GeneratorTarget& target);

// `options.maxIterations` bounds the draws.
Generated GenerateChainLevel(const GeneratorTarget& target, std::uint64_t seed,
                             const GeneratorOptions& options);

}  // namespace level_model
