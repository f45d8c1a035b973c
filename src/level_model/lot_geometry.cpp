#include "level_model/lot_geometry.h"

#include <algorithm>
#include <cmath>

namespace level_model {

namespace {

// How far off a cell's centre a stored position may lie, in cells (3 cm on
// 3 m cells): positions written as float32 and read back stay well within it.
constexpr float kOnGridTolerance = 0.01f;
// The builder compares Euler triples by the squared length of their difference.
constexpr float kSameTurnSquared = 1e-10f;

struct Turn {
  Vec3f euler;
  Direction facing;
};
// The builder's table, tested in this order.
constexpr Turn kBuilderTurns[] = {
    {{0, 0, 0}, Direction::PositiveZ},    {{0, -180, 0}, Direction::NegativeZ},
    {{0, 180, 0}, Direction::NegativeZ},  {{0, 90, 0}, Direction::PositiveX},
    {{0, -270, 0}, Direction::PositiveX}, {{0, 270, 0}, Direction::NegativeX},
    {{0, -90, 0}, Direction::NegativeX},
};

float squaredDistance(Vec3f a, Vec3f b) {
  float dx = a.x - b.x;
  float dy = a.y - b.y;
  float dz = a.z - b.z;
  return dx * dx + dy * dy + dz * dz;
}

// The yaw that looks from one cell to another, degrees in [0, 360).
float yawTowards(Cell from, Cell to) {
  if (to.col > from.col) return YawOf(Direction::PositiveX);
  if (to.col < from.col) return YawOf(Direction::NegativeX);
  if (to.row < from.row) return YawOf(Direction::NegativeZ);
  return YawOf(Direction::PositiveZ);
}

// Farther from the origin than any lot reaches, in cells; keeps a
// coordinate read from a file within an int.
constexpr float kFarthestCell = 1e6f;

// A coordinate in cells from the origin, when it lies on `offset` (0.5 for a
// cell's centre) plus a whole number within the tolerance.
std::optional<int> onGrid(float metres, float originMetres, float cellSize, float offset) {
  float cells = (metres - originMetres) / cellSize - offset;
  // Also false for what is no number of cells at all (no cell size, an
  // infinite coordinate).
  if (!(std::fabs(cells) <= kFarthestCell)) return std::nullopt;
  float whole = std::round(cells);
  if (std::fabs(cells - whole) > kOnGridTolerance) return std::nullopt;
  return static_cast<int>(whole);
}

std::string metres(float m) {
  std::string s = std::to_string(m);
  return s.substr(0, s.find('.') + 3) + " m";
}

}  // namespace

std::optional<Direction> FacingOfEuler(Vec3f eulerAngles) {
  for (const Turn& t : kBuilderTurns) {
    if (squaredDistance(eulerAngles, t.euler) < kSameTurnSquared) return t.facing;
  }
  return std::nullopt;
}

float YawOf(Direction facing) {
  switch (facing) {
    case Direction::PositiveZ:
      return 0;
    case Direction::PositiveX:
      return 90;
    case Direction::NegativeZ:
      return 180;
    case Direction::NegativeX:
      return 270;
  }
  return 0;
}

LotGeometry LotGeometry::centredOn(int width, int height) const {
  LotGeometry g = *this;
  g.origin = {-width * cellSize / 2, origin.y, -height * cellSize / 2};
  return g;
}

Vec3f LotGeometry::cellCentre(Cell c, float height) const {
  return {origin.x + (c.col + 0.5f) * cellSize, origin.y + height,
          origin.z + (c.row + 0.5f) * cellSize};
}

std::string LotGeometry::check() const {
  if (cellSize <= 0) return "the cell size must be above 0";
  if (contactOvershoot >= backOffDistance)
    return "a stopped vehicle would stay pressed into what it hit";
  if (contactOvershoot >= exitZoneGap)
    return "a vehicle stopped at a closed exit reaches the exit zone";
  if (barrierFootprint <= 0 || barrierFootprint > cellSize)
    return "a barrier does not fit its cell";
  float widest = pedestrianWidth;
  for (const VehicleBody& b : bodies) {
    if (b.length <= 0 || b.length > b.cells * cellSize)
      return "a vehicle body does not fit its cells";
    widest = std::max(widest, b.width);
  }
  // What a body may reach into the next cell without touching a body passing there.
  float clearance = (cellSize - widest) / 2;
  if (clearance < 0) return "a body is wider than a cell";
  // Gaps between an obstacle's face and its cell's edge: a barrier, a vehicle's
  // end (met in its own lane) and a vehicle's side (met across its lane).
  struct Obstacle {
    float gap;
    bool staysPut;
  };
  std::vector<Obstacle> obstacles{{(cellSize - barrierFootprint) / 2, true}};
  for (const VehicleBody& b : bodies) {
    obstacles.push_back({(b.cells * cellSize - b.length) / 2, false});
    obstacles.push_back({(cellSize - b.width) / 2, false});
  }
  for (const VehicleBody& mover : bodies) {
    float endGap = (mover.cells * cellSize - mover.length) / 2;
    for (const Obstacle& o : obstacles) {
      // How far the stopped body's front lies beyond its cells' end.
      float least = o.gap - backOffDistance;
      float most = least + contactOvershoot;
      // Into a barrier's cell it may reach freely, but into a vehicle's cell
      // only as far as a body passing there after that vehicle has gone keeps clear.
      if (!o.staysPut && most > clearance) {
        return "a stopped vehicle reaches " + metres(most) + " into the next cell, more than the " +
               "clearance of " + metres(clearance);
      }
      if (-least - 2 * endGap > clearance) {
        return "a stopped vehicle reaches " + metres(-least - 2 * endGap) +
               " back into the cell behind it, more than the clearance of " + metres(clearance);
      }
    }
  }
  return {};
}

VehiclePose LotGeometry::vehiclePose(const Vehicle& v, bool carOut) const {
  VehiclePose pose;
  Vec3f first = cellCentre(v.cell, vehicleHeight);
  // From the first cell's centre to the middle of all of them.
  float along = (v.length - 1) * cellSize / 2;
  (AxisOf(v.facing) == Axis::X ? first.x : first.z) += along;
  pose.position = first;
  pose.eulerAngles = {0, YawOf(v.facing), 0};
  pose.length = v.length;
  pose.carOut = carOut;
  return pose;
}

BarrierPose LotGeometry::barrierPose(Cell c) const {
  BarrierPose pose;
  pose.position = cellCentre(c, barrierHeight);
  return pose;
}

BarrierPose LotGeometry::closedExitPose(const ClosedExit& e, int width, int height) const {
  Axis axis = AxisOf(e.side);
  // The centre of the lane's end cell, moved out to the edge and half a
  // barrier beyond it.
  int last = SignOf(e.side) > 0 ? (axis == Axis::X ? width : height) - 1 : 0;
  BarrierPose pose = barrierPose(CellOnLane(axis, e.lane, last));
  float out = SignOf(e.side) * (cellSize + barrierFootprint) / 2;
  (axis == Axis::X ? pose.position.x : pose.position.z) += out;
  return pose;
}

PedestrianPose LotGeometry::pedestrianPose(const Pedestrian& p) const {
  PedestrianPose pose;
  if (p.route.empty()) return pose;
  pose.position = cellCentre(p.route.front(), pedestrianHeight);
  for (size_t k = 0; k < p.route.size(); ++k) {
    // Each point looks along the way on from it; the last one looks back.
    Cell next = k + 1 < p.route.size() ? p.route[k + 1] : p.route[k > 0 ? k - 1 : 0];
    float yaw = next == p.route[k] ? 0 : yawTowards(p.route[k], next);
    pose.routePositions.push_back(cellCentre(p.route[k], pedestrianHeight));
    pose.routeEulerAngles.push_back({0, yaw, 0});
  }
  pose.eulerAngles = pose.routeEulerAngles.front();
  return pose;
}

WorldLayout LotGeometry::toWorld(const GridLevel& level) const {
  WorldLayout layout;
  for (size_t i = 0; i < level.vehicles.size(); ++i) {
    layout.vehicles.push_back(
        vehiclePose(level.vehicles[i], static_cast<int>(i) == level.carOutVehicle));
  }
  for (Cell c : level.barriers) layout.barriers.push_back(barrierPose(c));
  for (const ClosedExit& e : level.closedExits) {
    layout.barriers.push_back(closedExitPose(e, level.width, level.height));
  }
  for (const Pedestrian& p : level.pedestrians) layout.pedestrians.push_back(pedestrianPose(p));
  return layout;
}

std::optional<ClosedExit> LotGeometry::closedExitAt(Vec3f position, int width, int height) const {
  for (Direction side : kAllDirections) {
    int lanes = AxisOf(side) == Axis::X ? height : width;
    for (int lane = 0; lane < lanes; ++lane) {
      Vec3f p = closedExitPose({side, lane}, width, height).position;
      float dx = p.x - position.x;
      float dz = p.z - position.z;
      float tolerance = kOnGridTolerance * cellSize;
      if (dx * dx + dz * dz <= tolerance * tolerance) return ClosedExit{side, lane};
    }
  }
  return std::nullopt;
}

std::optional<Cell> LotGeometry::cellAt(Vec3f position, std::string& error) const {
  auto col = onGrid(position.x, origin.x, cellSize, 0.5f);
  auto row = onGrid(position.z, origin.z, cellSize, 0.5f);
  if (!col || !row) {
    error = "position (" + metres(position.x) + ", " + metres(position.z) +
            ") is not on a cell's centre";
    return std::nullopt;
  }
  return Cell{*col, *row};
}

std::optional<Vehicle> LotGeometry::vehicleAt(const VehiclePose& pose, std::string& error) const {
  auto facing = FacingOfEuler(pose.eulerAngles);
  if (!facing) {
    error = "the vehicle is not turned along an axis the builder reads";
    return std::nullopt;
  }
  Vehicle v;
  v.facing = *facing;
  v.length = pose.length;
  // The first cell's centre lies half the length minus half a cell behind the body's centre.
  float back = (pose.length - 1) * cellSize / 2;
  Vec3f first = pose.position;
  (AxisOf(v.facing) == Axis::X ? first.x : first.z) -= back;
  auto cell = cellAt(first, error);
  if (!cell) return std::nullopt;
  v.cell = *cell;
  return v;
}

std::optional<GridLevel> LotGeometry::fromWorld(const WorldLayout& layout, int width, int height,
                                                std::string& error) const {
  GridLevel level;
  level.width = width;
  level.height = height;
  for (size_t i = 0; i < layout.vehicles.size(); ++i) {
    auto v = vehicleAt(layout.vehicles[i], error);
    if (!v) {
      error = "vehicle " + std::to_string(i) + ": " + error;
      return std::nullopt;
    }
    if (layout.vehicles[i].carOut) level.carOutVehicle = static_cast<int>(i);
    level.vehicles.push_back(*v);
  }
  for (size_t i = 0; i < layout.barriers.size(); ++i) {
    Vec3f at = layout.barriers[i].position;
    if (auto exit = closedExitAt(at, width, height)) {
      level.closedExits.push_back(*exit);
      continue;
    }
    auto c = cellAt(at, error);
    if (!c || !Inside(level, *c)) {
      error = "barrier " + std::to_string(i) + ": " + (c ? "stands outside the lot" : error);
      return std::nullopt;
    }
    level.barriers.push_back(*c);
  }
  for (size_t i = 0; i < layout.pedestrians.size(); ++i) {
    const PedestrianPose& pose = layout.pedestrians[i];
    std::string who = "pedestrian " + std::to_string(i) + ": ";
    Pedestrian p;
    for (Vec3f point : pose.routePositions) {
      auto c = cellAt(point, error);
      if (!c) {
        error = who + error;
        return std::nullopt;
      }
      p.route.push_back(*c);
    }
    // A walker heads straight for its first route point (or the second,
    // which the first segment leads to); one placed elsewhere would cross
    // cells that the model counts as safe for vehicles.
    auto at = cellAt(pose.position, error);
    if (!at || p.route.empty() || *at != p.route.front()) {
      error = who + "does not stand on its first route point";
      return std::nullopt;
    }
    level.pedestrians.push_back(p);
  }
  return level;
}

}  // namespace level_model
