#pragma once
// A car-out lot whose depth is laid out on purpose rather than searched
// for: a chain of blockers grown backwards from the car-out vehicle.
//
// The car-out vehicle has one way out (the other end of its lane is
// walled). Blocker 1 stands across that way on a lane walled at both ends,
// so it can never leave, only shift: against the wall on one side, and on
// the other with one spare cell that blocker 2 stands on, across blocker
// 1's lane. Blocker 1 clears the way only by shifting into that cell, so
// blocker 2 has to shift first, into its own spare cell, held by blocker
// 3, and so on to the last blocker, whose spare cell is empty. Each link
// costs exactly one repositioning move (a move that takes no vehicle out),
// and the only solution is the chain played from its far end: `links`
// repositioning moves and then the car-out vehicle's drive out.
//
// Every cell a move of the chain uses - the car-out vehicle's way and the
// spare cells - is kept empty of everything else, and the walls are
// barriers or closed exits, never a pedestrian route (a player who times a
// crossing can drive across a route). The remaining barriers and ordinary
// vehicles fill the rest of the lot; they cannot stand on a cell the chain
// uses, so they add vehicles to look at, never a shortcut.
#include <vector>

#include "level_model/grid_level.h"
#include "level_model/level_random.h"

namespace level_model {

struct ChainSpec {
  // Blockers in the chain, one repositioning move each.
  int links = 3;
  int carOutLength = 2;
  // Lengths in cells the blockers and the other vehicles draw from.
  std::vector<int> lengths{2};
  // Barriers in the whole lot; the chain's walls come out of them.
  int barriers = 0;
  // Vehicles in the whole lot, the car-out vehicle and the chain included.
  int vehicles = 0;
};

// Lays the chain and then the rest of the pieces on `level`, which has its
// size, closed exits and pedestrian routes but no vehicle or barrier yet;
// vehicle 0 becomes the car-out vehicle, vehicles 1 to `links` the chain
// from the car-out vehicle's way outwards. False when this draw found no
// room for some piece (the level is then half laid: start again from a copy).
bool LayBlockingChain(GridLevel& level, LevelRandom& random, const ChainSpec& spec);

}  // namespace level_model
