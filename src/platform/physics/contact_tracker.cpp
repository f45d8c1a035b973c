/*
 * Turns Bullet's contact manifolds into enter, stay and exit reports for collider pairs. An update
 * gathers the close points into a map sorted by pair, then merges it with the pairs kept from the
 * update before. The new set replaces touching_ as the base for the next comparison, so a second
 * update on the same manifolds would report fresh pairs as Stay.
 */
#include "platform/physics/contact_tracker.h"

#include "platform/physics/bullet_math.h"
#include "platform/physics/physics_records.h"

namespace platform::physics_detail {
namespace {

// The speed a side came into the step with: what it hit at, not what the
// contact left of it.
Vec3 velocityOf(const ColliderRecord& r) {
  const BodyRecord* b = r.placement.body;
  if (!b || b->kinematic) return Vec3(0);
  return b->velocityBeforeStep;
}

Ref<Rigidbody> BodyOf(const ColliderRecord& r) {
  return r.placement.body ? r.placement.body->handle : Ref<Rigidbody>();
}

using PairMap = std::map<PairKey, PairState>;

// Adds one manifold point to the pair of colliders it belongs to.
void addPoint(PairMap& pairs, const btPersistentManifold& m, const btManifoldPoint& p,
              const LayerMatrix& layers) {
  ColliderRecord* a = ColliderOf(m.getBody0(), p.m_index0);
  ColliderRecord* b = ColliderOf(m.getBody1(), p.m_index1);
  if (!a || !b || a == b) return;
  const PairKind kind = Classify(a->side(), b->side(), layers);
  if (kind == PairKind::None) return;
  // Ordering by creation gives the same key whichever side Bullet calls body 0. With order 7 as
  // body 0 and order 3 as body 1, the key is 3, 7 and the normal is flipped below, so it still
  // points from second to first.
  const bool swapped = b->order() < a->order();
  const ColliderRecord* first = swapped ? b : a;
  const ColliderRecord* second = swapped ? a : b;
  PairKey key{first->order(), second->order(), kind == PairKind::Trigger};
  auto [it, isNew] = pairs.try_emplace(key);
  PairState& s = it->second;
  // Sides and velocities are taken at the pair's first point; later points, even from another
  // manifold, only add contacts.
  if (isNew) {
    s.first = first->handle;
    s.second = second->handle;
    s.firstBody = BodyOf(*first);
    s.secondBody = BodyOf(*second);
    s.firstVelocity = velocityOf(*first);
    s.secondVelocity = velocityOf(*second);
  }
  // Bullet's normal points from body 1 towards body 0.
  const Vec3 normal = FromBt(p.m_normalWorldOnB);
  const Vec3 point = (FromBt(p.getPositionWorldOnA()) + FromBt(p.getPositionWorldOnB())) * 0.5f;
  s.contacts.push_back({point, swapped ? -normal : normal});
}

PairMap touchingPairs(btDispatcher& dispatcher, const LayerMatrix& layers) {
  PairMap pairs;
  const int count = dispatcher.getNumManifolds();
  for (int i = 0; i < count; ++i) {
    const btPersistentManifold* m = dispatcher.getManifoldByIndexInternal(i);
    for (int k = 0; k < m->getNumContacts(); ++k) {
      const btManifoldPoint& p = m->getContactPoint(k);
      // A manifold can hold points whose shapes are still slightly apart, so the distance decides;
      // a pair with no point this near gets no entry and counts as parted.
      if (p.getDistance() <= kTouchDistance) addPoint(pairs, *m, p, layers);
    }
  }
  return pairs;
}

}  // namespace

std::vector<PairReport> ContactTracker::update(btDispatcher& dispatcher,
                                               const LayerMatrix& layers) {
  PairMap now = touchingPairs(dispatcher, layers);
  std::map<PairKey, Sides> touching;
  std::vector<PairReport> reports;
  reports.reserve(now.size() + touching_.size());
  auto before = touching_.begin();
  auto after = now.begin();
  // Both maps are sorted by pair: walk them side by side.
  while (before != touching_.end() || after != now.end()) {
    // Old pairs 1-2 and 1-3 against new pairs 1-3 and 2-4 give Exit, Stay, Enter, in that order.
    const bool gone =
        after == now.end() || (before != touching_.end() && before->first < after->first);
    if (gone) {
      PairState last;
      last.first = before->second.first;
      last.second = before->second.second;
      last.firstBody = before->second.firstBody;
      last.secondBody = before->second.secondBody;
      reports.push_back({ReportPhase::Exit, before->first.trigger, std::move(last)});
      ++before;
      continue;
    }
    const bool lasting = before != touching_.end() && !(after->first < before->first);
    const PairState& now = after->second;
    // Copy the sides before the push_back below moves the state away. Keys arrive in ascending
    // order, so the end is the right hint.
    touching.emplace_hint(touching.end(), after->first,
                          Sides{now.first, now.second, now.firstBody, now.secondBody});
    reports.push_back({lasting ? ReportPhase::Stay : ReportPhase::Enter, after->first.trigger,
                       std::move(after->second)});
    if (lasting) ++before;
    ++after;
  }
  touching_ = std::move(touching);
  return reports;
}

}  // namespace platform::physics_detail
