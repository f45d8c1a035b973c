#pragma once
// Which pairs of collision objects the physics world looks at, and what it
// reports for them. The rules:
//   - a solid contact needs a dynamic body on at least one side;
//   - a trigger overlap needs a rigid body (kinematic or dynamic) on at
//     least one side and a trigger volume on at least one side;
//   - parts of one rigid body never meet each other;
//   - pairs whose layers are set not to collide have neither.
#include <cstdint>

#include "platform/physics/layer_matrix.h"

namespace platform::physics_detail {

enum class BodyKind { Static, Kinematic, Dynamic };

enum class PairKind { None, Contact, Trigger };

// One side of a pair as the rules see it.
struct PairSide {
  BodyKind kind = BodyKind::Static;
  bool trigger = false;
  // The rigid body the side belongs to, to tell parts of one body apart.
  const void* body = nullptr;
  // Bit mask of the layers on this side (a compound body may carry several).
  uint32_t layers = 1;
};

// What the pair reports, layers left aside.
PairKind Classify(const PairSide& a, const PairSide& b);
// What the pair reports, layers included.
PairKind Classify(const PairSide& a, const PairSide& b, const LayerMatrix& layers);

}  // namespace platform::physics_detail
