#include "puzzle_world/level_contents.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "puzzle_world/lot_grid.h"
#include "puzzle_world/piece_measures.h"

namespace {

using platform::Vec2;
using platform::Vec3;

// Bodies may touch: each footprint is this much smaller on every side
// before the test, metres.
constexpr float kTouching = 0.01f;

// A body's outline on the ground: a rectangle about its centre.
struct Footprint {
  Vec2 centre;
  Vec2 across;  // unit, the body's local x on the ground
  Vec2 along;   // unit, its local z (the facing)
  float halfWidth;
  float halfLength;
};

Footprint footprint(Vec3 position, Vec3 euler, float width, float length) {
  const Vec3 forward = platform::QuatFromEuler(euler) * Vec3{0, 0, 1};
  Vec2 along{forward.x, forward.z};
  const float size = std::hypot(along.x, along.y);
  // A body standing on its end has no facing on the ground; any will do.
  along = size > 1e-6f ? along / size : Vec2{0, 1};
  return {{position.x, position.z},
          {along.y, -along.x},
          along,
          std::max(0.0f, width / 2 - kTouching),
          std::max(0.0f, length / 2 - kTouching)};
}

float reach(const Footprint& f, Vec2 axis) {
  return f.halfWidth * std::fabs(glm::dot(f.across, axis)) +
         f.halfLength * std::fabs(glm::dot(f.along, axis));
}

// Two rectangles overlap unless one of their four edge directions separates them.
bool overlap(const Footprint& a, const Footprint& b) {
  const Vec2 between = b.centre - a.centre;
  for (Vec2 axis : {a.across, a.along, b.across, b.along})
    if (std::fabs(glm::dot(between, axis)) >= reach(a, axis) + reach(b, axis)) return false;
  return true;
}

std::string field(const char* name, size_t i) {
  return std::string("field \"") + name + "[" + std::to_string(i) + "]\": ";
}

// The vehicles' footprints, by their template's body; none for an index
// that names no template.
std::vector<std::optional<Footprint>> vehicleFootprints(const LevelData& d) {
  std::vector<std::optional<Footprint>> out(d.vehiclePrefabIndexArr.size());
  for (size_t i = 0; i < out.size(); ++i) {
    const int32_t kind = d.vehiclePrefabIndexArr[i];
    if (kind < 0 || kind >= lot_grid::kVehicleKinds) continue;
    const auto& body = piece_measures::kVehicleBodies[kind];
    out[i] = footprint(d.vehiclePOSArr[i], d.vehicleROTArr[i], body.width, body.length);
  }
  return out;
}

std::vector<std::optional<Footprint>> barrierFootprints(const LevelData& d) {
  std::vector<std::optional<Footprint>> out(d.hurdlePrefabIndexArr.size());
  for (size_t j = 0; j < out.size(); ++j) {
    const int32_t kind = d.hurdlePrefabIndexArr[j];
    if (kind < 0 || kind >= static_cast<int32_t>(piece_measures::kBarrierBodies.size())) continue;
    const auto& body = piece_measures::kBarrierBodies[kind];
    const Vec3 scale = d.hurdleSCLArr[j];
    out[j] = footprint(d.hurdlePOSArr[j], d.hurdleROTArr[j], body.width * std::fabs(scale.x),
                       body.length * std::fabs(scale.z));
  }
  return out;
}

}  // namespace

int VehicleCapacity(int envPatchIndex) {
  if (envPatchIndex < 0 || envPatchIndex >= static_cast<int>(lot_grid::kLots.size())) return 0;
  const lot_grid::LotSize lot = lot_grid::kLots[envPatchIndex];
  const int shortest =
      *std::min_element(lot_grid::kVehicleCells.begin(), lot_grid::kVehicleCells.end());
  return lot.columns * lot.rows / shortest;
}

bool CheckLevelContents(const LevelData& d, const std::string& source, std::string& error) {
  const size_t vehicles = d.vehiclePrefabIndexArr.size();
  const int capacity = VehicleCapacity(d.envPatchIndex);
  if (vehicles > static_cast<size_t>(capacity)) {
    error = source + ": field \"vehiclePrefabIndexArr\": " + std::to_string(vehicles) +
            " vehicles, more than the " + std::to_string(capacity) + " the lot of environment " +
            std::to_string(d.envPatchIndex) + " holds";
    return false;
  }
  const auto cars = vehicleFootprints(d);
  const auto barriers = barrierFootprints(d);
  for (size_t i = 0; i < cars.size(); ++i) {
    if (!cars[i]) continue;
    for (size_t k = 0; k < i; ++k) {
      if (!cars[k] || !overlap(*cars[i], *cars[k])) continue;
      error = source + ": " + field("vehiclePOSArr", i) + "vehicle " + std::to_string(i) +
              " overlaps vehicle " + std::to_string(k);
      return false;
    }
    for (size_t j = 0; j < barriers.size(); ++j) {
      if (!barriers[j] || !overlap(*cars[i], *barriers[j])) continue;
      error = source + ": " + field("vehiclePOSArr", i) + "vehicle " + std::to_string(i) +
              " stands on barrier " + std::to_string(j) + " (hurdlePOSArr[" + std::to_string(j) +
              "])";
      return false;
    }
  }
  return true;
}
