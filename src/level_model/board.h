#pragma once
// The move rules of the puzzle, as the game plays them.
//
// A move drives one vehicle forwards (the way it faces) or backwards along
// its lane. The vehicle drives until it touches an obstacle - another
// vehicle, a barrier or a closed exit - and then stands just short of it
// (the game backs it off 0.35 m after the contact, which keeps it on the
// cells next to the obstacle). With nothing in the way it reaches the lot's
// edge and leaves: it enters the exit zone, crosses the boundary and drives
// the exit route, which runs outside the lot, so from that move on it is
// gone and blocks nobody. The game makes a vehicle in the exit zone wait
// while another vehicle passes its exit point; that only delays it, so a
// player (or the autoplay) that starts each move once the previous vehicle
// has stopped or crossed the boundary sees exactly these rules.
//
// Pedestrians: a pedestrian walks to and fro along its route at its own
// pace, stops while a vehicle stands right in front of it, and a vehicle
// that touches one fails the level. The model does not follow where a
// pedestrian is; it treats every cell of every route as a hazard at all
// times: no vehicle starts on one, and a move whose way - from where the
// vehicle stands to where it would stop, or out of the lot - enters a route
// cell is forbidden. A move that stops short of a route (because an obstacle
// comes first) is allowed. So any solution found is safe wherever the
// pedestrians are and however long the player waits; the price is that a
// route across a lane closes that lane beyond it for good.
//
// A player can do better than that rule: a walker paces its route at about
// 1.2 m/s while a vehicle crosses a 2.5 m cell in a fifth of a second, so a
// lane that crosses a route at right angles can be driven through (or
// stopped on) while the walker is at the other end. The timed-crossing rule
// models that player: only driving along a route is out of bounds. A level
// whose minimum falls under it can be shortened by timing, and the
// generator turns such levels down.
#include <array>
#include <cstdint>
#include <vector>

#include "level_model/grid_level.h"

namespace level_model {

// Where every vehicle stands: its position along its lane (see positionOf),
// or kGone once it has left.
struct LotState {
  static constexpr std::int8_t kGone = -1;
  std::array<std::int8_t, kMaxVehicles> positions{};
  friend bool operator==(const LotState&, const LotState&) = default;
};

enum class Drive : std::uint8_t { Forward, Backward };

enum class PedestrianRule : std::uint8_t {
  // Every route cell is out of bounds at all times: the rule solutions are
  // made and played by.
  RouteIsWall,
  // Only route cells that the route runs through along the lane's own axis
  // are out of bounds; a route may be crossed at right angles.
  TimedCrossing,
};

struct Move {
  int vehicle = 0;
  Drive drive = Drive::Forward;
  friend bool operator==(const Move&, const Move&) = default;
};

// The way a vehicle of this facing travels on this command.
constexpr Direction TravelDirection(Direction facing, Drive drive) {
  return drive == Drive::Forward ? facing : Opposite(facing);
}

enum class MoveResult : std::uint8_t {
  // Drove and stopped just short of an obstacle.
  Stopped,
  // Drove out of the lot.
  Left,
  // An obstacle touches it already: the move changes nothing.
  Blocked,
  // Its way enters a pedestrian route.
  Forbidden,
  // The vehicle has left already.
  Gone,
};

// A state one move before another: vehicle `vehicle` stood at `position`.
struct Predecessor {
  int vehicle = 0;
  int position = 0;
};

struct MoveOutcome {
  MoveResult result = MoveResult::Blocked;
  // The new position along the lane when Stopped.
  int position = 0;
};

// What stands in the way on every lane in one state, as bit masks: bit k of
// `rows[r]` is cell (k, r), bit k of `columns[c]` is cell (c, k).
struct Occupancy {
  // Vehicles and barriers.
  std::array<std::uint16_t, kMaxLotSide> rows{};
  std::array<std::uint16_t, kMaxLotSide> columns{};
};

class Board {
 public:
  // The level must pass checkLevel.
  explicit Board(const GridLevel& level, PedestrianRule rule = PedestrianRule::RouteIsWall);

  const GridLevel& level() const { return level_; }
  int vehicleCount() const { return static_cast<int>(level_.vehicles.size()); }
  LotState start() const;
  bool isWon(const LotState& s) const;

  void occupy(const LotState& s, Occupancy& out) const;
  // Takes a vehicle standing at `from` out of an occupancy and puts it at
  // `to` (nowhere when kGone): the occupancy after its move, without
  // marking every vehicle again.
  void relocate(Occupancy& o, int vehicle, int from, int to) const;
  MoveOutcome slide(const Occupancy& occupancy, const LotState& s, Move m) const;
  MoveOutcome slide(const LotState& s, Move m) const;
  // The state after a move with this outcome (unchanged unless it drove).
  LotState apply(const LotState& s, Move m, MoveOutcome outcome) const;
  // Every allowed move that changes the state, vehicle by vehicle, forwards first.
  std::vector<Move> usefulMoves(const LotState& s) const;
  // Every state from which one allowed move leads to `s` (the moves run
  // backwards, for searches that work back from the win), appended to `out`.
  void predecessors(const LotState& s, std::vector<Predecessor>& out) const;
  // Lets vehicles that can drive out leave, lowest index first, over and
  // over until none can; appends those moves to `moves` when given. What
  // stays (the core) blocks itself: only moves that do not leave can free it.
  // The order of leaving does not matter, as a vehicle leaving only frees cells.
  void clearLeavers(LotState& s, std::vector<Move>* moves = nullptr) const;
  // The same, given the state's occupancy (a search that has it at hand).
  void clearLeavers(LotState& s, Occupancy occupancy, std::vector<Move>* moves = nullptr) const;
  int present(const LotState& s) const;
  // How many vehicles stand on a vehicle's way out in direction `d` - each
  // has to move before it can leave that way - or -1 when something that
  // never moves (a barrier, a route, a closed exit) closes that way.
  int blockersOnWay(const LotState& s, int vehicle, Direction d) const;
  // The directions in which a vehicle can drive out right now.
  std::vector<Direction> waysOut(const LotState& s, int vehicle) const;
  // Whether a vehicle can never leave: on both ways out of its lane stands
  // something that never moves - a barrier, a pedestrian route or a closed exit.
  bool walledIn(const LotState& s, int vehicle) const;

 private:
  struct Lane {
    Axis axis = Axis::X;
    int lane = 0;
    int length = 0;
    int laneLength = 0;
    Direction facing = Direction::PositiveX;
    // Driving forwards goes towards the lane's higher cells.
    bool forwardUp = true;
    // The lane's end on the negative and on the positive side is walled off.
    bool closedBelow = false;
    bool closedAbove = false;
    // Pedestrian route cells on the lane.
    unsigned routes = 0;
  };

  // Whether the vehicle at `at` on lane `l` can drive out now, given what
  // stands on its lane.
  static bool free(const Lane& l, int at, unsigned obstacles) {
    unsigned blocked = obstacles | l.routes;
    bool up = !l.closedAbove && (blocked >> (at + l.length)) == 0;
    bool down = !l.closedBelow && (blocked & ((1u << at) - 1)) == 0;
    return up || down;
  }

  // Where vehicle `vehicle`, standing at `at`, may have come from.
  void arrivals(const Lane& l, int vehicle, int at, unsigned obstacles,
                std::vector<Predecessor>& out) const;
  // Where vehicle `vehicle`, gone, may have left from.
  void departures(const Lane& l, int vehicle, unsigned obstacles,
                  std::vector<Predecessor>& out) const;

  GridLevel level_;
  std::vector<Lane> lanes_;
  // Barriers alone, as every state starts from them.
  Occupancy barriers_;
  // The route cells lanes may not enter, by row and by column as in
  // Occupancy: every route cell under RouteIsWall; under TimedCrossing a
  // row's mask holds the cells a route runs along X through, a column's
  // those it runs along Z through.
  Occupancy routes_;
};

}  // namespace level_model
