#pragma once
// Which collider pairs touch after a step, compared with the step before:
// new pairs enter, lasting pairs stay, vanished pairs exit (also when one
// side was switched off or left the world since).
#include <btBulletDynamicsCommon.h>

#include <compare>
#include <cstdint>
#include <map>
#include <vector>

#include "platform/object.h"
#include "platform/physics/layer_matrix.h"
#include "platform/physics/physics.h"

namespace platform::physics_detail {

enum class ReportPhase { Enter, Stay, Exit };

// A pair by the creation order of its colliders, lower first; a solid
// contact and a trigger overlap of the same colliders are different pairs.
struct PairKey {
  uint64_t first = 0;
  uint64_t second = 0;
  bool trigger = false;
  auto operator<=>(const PairKey&) const = default;
};

struct PairState {
  Ref<BoxCollider> first;
  Ref<BoxCollider> second;
  // The rigid bodies the colliders belonged to in the step (empty: static).
  Ref<Rigidbody> firstBody;
  Ref<Rigidbody> secondBody;
  // Normals point from the second collider towards the first.
  std::vector<ContactPoint> contacts;
  // Linear velocities of both sides as they came into the step, m/s (zero
  // for static and kinematic).
  Vec3 firstVelocity{0, 0, 0};
  Vec3 secondVelocity{0, 0, 0};
};

struct PairReport {
  ReportPhase phase = ReportPhase::Enter;
  bool trigger = false;
  PairState state;
};

class ContactTracker {
 public:
  // Reads the touching pairs of the step from the manifolds and returns the
  // step's reports in pair order.
  std::vector<PairReport> update(btDispatcher& dispatcher, const LayerMatrix& layers);
  void clear() { touching_.clear(); }
  size_t pairCount() const { return touching_.size(); }

 private:
  // The pairs touching after the last step, with their colliders (for the
  // exit report once they part).
  struct Sides {
    Ref<BoxCollider> first;
    Ref<BoxCollider> second;
    Ref<Rigidbody> firstBody;
    Ref<Rigidbody> secondBody;
  };
  std::map<PairKey, Sides> touching_;
};

// Contact points further apart than this do not count as touching, metres.
inline constexpr float kTouchDistance = 0.01f;

}  // namespace platform::physics_detail
