/*
 * Decides what a pair of sides can report, from their bodies, trigger flags and layer masks.
 */
#include "platform/physics/pair_rules.h"

namespace platform::physics_detail {

PairKind Classify(const PairSide& a, const PairSide& b) {
  if (a.body && a.body == b.body) return PairKind::None;
  // One trigger side is enough to rule out a Contact, even when the other side is a solid dynamic
  // body.
  if (a.trigger || b.trigger) {
    const bool anyBody = a.kind != BodyKind::Static || b.kind != BodyKind::Static;
    return anyBody ? PairKind::Trigger : PairKind::None;
  }
  const bool anyDynamic = a.kind == BodyKind::Dynamic || b.kind == BodyKind::Dynamic;
  return anyDynamic ? PairKind::Contact : PairKind::None;
}

PairKind Classify(const PairSide& a, const PairSide& b, const LayerMatrix& layers) {
  if (!layers.anyCollide(a.layers, b.layers)) return PairKind::None;
  return Classify(a, b);
}

}  // namespace platform::physics_detail
