#include "level_model/blocking_chain.h"

namespace level_model {

namespace {

// Random picks tried for one piece before the draw is given up.
constexpr int kPieceTries = 200;

enum class Mark : char {
  Free,
  Vehicle,
  Barrier,
  Route,
  // A cell a move of the chain drives through or into: kept empty.
  Kept,
};

// The direction along `axis` with sign `sign`.
Direction along(Axis axis, int sign) {
  if (axis == Axis::X) return sign > 0 ? Direction::PositiveX : Direction::NegativeX;
  return sign > 0 ? Direction::PositiveZ : Direction::NegativeZ;
}

Axis across(Axis a) {
  return a == Axis::X ? Axis::Z : Axis::X;
}

class ChainLayer {
 public:
  ChainLayer(GridLevel& level, LevelRandom& random, const ChainSpec& spec)
      : level_(level),
        random_(random),
        spec_(spec),
        marks_(static_cast<size_t>(level.width * level.height), Mark::Free),
        barriersLeft_(spec.barriers) {
    for (const Pedestrian& p : level.pedestrians) {
      for (Cell c : RouteCells(p)) at(c) = Mark::Route;
    }
  }

  bool lay() {
    level_.carOutVehicle = 0;
    if (!tryPiece([&] { return placeCarOut(); })) return false;
    for (int i = 0; i < spec_.links; ++i) {
      if (!tryPiece([&] { return addLink(); })) return false;
    }
    while (static_cast<int>(level_.barriers.size()) < spec_.barriers) {
      if (!tryPiece([&] { return addLooseBarrier(); })) return false;
    }
    while (static_cast<int>(level_.vehicles.size()) < spec_.vehicles) {
      if (!tryPiece([&] { return addFiller(); })) return false;
    }
    return true;
  }

 private:
  template <class Place>
  static bool tryPiece(Place place) {
    for (int t = 0; t < kPieceTries; ++t) {
      if (place()) return true;
    }
    return false;
  }

  Mark& at(Cell c) { return marks_[static_cast<size_t>(c.row * level_.width + c.col)]; }
  bool isFree(Cell c) { return Inside(level_, c) && at(c) == Mark::Free; }
  int draw(const std::vector<int>& from) {
    return from[random_.below(static_cast<std::uint32_t>(from.size()))];
  }

  // Whether a lane running in direction `d` ends for good at cell `c`: a
  // barrier there, a free cell a barrier can take, or a closed exit when `c`
  // lies beyond the lot's edge. Counts the barriers it would take in `needed`.
  bool wallAt(Cell c, Direction d, int& needed) {
    if (!Inside(level_, c)) {
      const int lane = AxisOf(d) == Axis::X ? c.row : c.col;
      return IsClosed(level_, d, lane);
    }
    if (at(c) == Mark::Barrier) return true;
    if (at(c) != Mark::Free) return false;
    ++needed;
    return true;
  }

  void buildWall(Cell c) {
    if (!Inside(level_, c) || at(c) == Mark::Barrier) return;
    level_.barriers.push_back(c);
    at(c) = Mark::Barrier;
    --barriersLeft_;
  }

  void addVehicle(Cell first, int length, Axis axis) {
    Vehicle v;
    v.cell = first;
    v.length = length;
    v.facing = along(axis, random_.chance(1, 2) ? 1 : -1);
    for (Cell c : VehicleCells(v)) at(c) = Mark::Vehicle;
    level_.vehicles.push_back(v);
  }

  // The car-out vehicle, walled behind, with a free way out ahead on which
  // the first blocker will stand.
  bool placeCarOut() {
    const Axis axis = random_.chance(1, 2) ? Axis::X : Axis::Z;
    const int length = spec_.carOutLength;
    const int lanes = axis == Axis::X ? level_.height : level_.width;
    const int room = LaneLength(level_, axis) - length + 1;
    if (room <= 0) return false;
    const int lane = static_cast<int>(random_.below(static_cast<std::uint32_t>(lanes)));
    const int position = static_cast<int>(random_.below(static_cast<std::uint32_t>(room)));
    const Cell first = CellOnLane(axis, lane, position);
    const int sign = random_.chance(1, 2) ? 1 : -1;
    const Direction out = along(axis, sign);
    // Cells ahead of it to the edge, and the cell behind it.
    const Cell front = sign > 0 ? Step(first, out, length - 1) : first;
    const Cell back = sign > 0 ? Step(first, Opposite(out)) : Step(first, Opposite(out), length);
    std::vector<Cell> way;
    for (Cell c = Step(front, out); Inside(level_, c); c = Step(c, out)) way.push_back(c);
    if (way.empty() || IsClosed(level_, out, lane)) return false;
    for (int k = 0; k < length; ++k) {
      if (!isFree(Step(first, along(axis, 1), k))) return false;
    }
    for (Cell c : way) {
      if (!isFree(c)) return false;
    }
    int needed = 0;
    if (!wallAt(back, Opposite(out), needed) || needed > barriersLeft_) return false;
    addVehicle(first, length, axis);
    buildWall(back);
    for (Cell c : way) at(c) = Mark::Kept;
    need_ = way[random_.below(static_cast<std::uint32_t>(way.size()))];
    needAxis_ = axis;
    return true;
  }

  // A blocker across the last one's lane on the cell it needs, walled on
  // that cell's side, with one spare cell and then a wall on the other.
  bool addLink() {
    const Axis axis = across(needAxis_);
    const int length = draw(spec_.lengths);
    const Direction toSpare = along(axis, random_.chance(1, 2) ? 1 : -1);
    for (int k = 1; k < length; ++k) {
      if (!isFree(Step(need_, toSpare, k))) return false;
    }
    const Cell spare = Step(need_, toSpare, length);
    if (!isFree(spare)) return false;
    const Cell nearWall = Step(need_, Opposite(toSpare));
    const Cell farWall = Step(spare, toSpare);
    int needed = 0;
    if (!wallAt(nearWall, Opposite(toSpare), needed) || !wallAt(farWall, toSpare, needed) ||
        needed > barriersLeft_) {
      return false;
    }
    const Cell last = Step(need_, toSpare, length - 1);
    addVehicle(SignOf(toSpare) > 0 ? need_ : last, length, axis);
    buildWall(nearWall);
    buildWall(farWall);
    at(spare) = Mark::Kept;
    need_ = spare;
    needAxis_ = axis;
    return true;
  }

  Cell randomCell() {
    return Cell{static_cast<int>(random_.below(static_cast<std::uint32_t>(level_.width))),
                static_cast<int>(random_.below(static_cast<std::uint32_t>(level_.height)))};
  }

  bool addLooseBarrier() {
    const Cell c = randomCell();
    if (!isFree(c)) return false;
    level_.barriers.push_back(c);
    at(c) = Mark::Barrier;
    return true;
  }

  bool addFiller() {
    const Axis axis = random_.chance(1, 2) ? Axis::X : Axis::Z;
    const int length = draw(spec_.lengths);
    const Cell first = randomCell();
    for (int k = 0; k < length; ++k) {
      if (!isFree(Step(first, along(axis, 1), k))) return false;
    }
    addVehicle(first, length, axis);
    return true;
  }

  GridLevel& level_;
  LevelRandom& random_;
  const ChainSpec& spec_;
  std::vector<Mark> marks_;
  int barriersLeft_;
  // The cell the last piece laid has to have free to do its part, and the
  // axis of its lane.
  Cell need_;
  Axis needAxis_ = Axis::X;
};

}  // namespace

bool LayBlockingChain(GridLevel& level, LevelRandom& random, const ChainSpec& spec) {
  return ChainLayer(level, random, spec).lay();
}

}  // namespace level_model
