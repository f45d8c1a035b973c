#pragma once
// Hands a step's contact and trigger reports to the components of both
// objects, in the order given. Every pointer is re-checked before use: a
// component may destroy objects, switch colliders or change bodies from
// inside a report.
#include <vector>

#include "platform/physics/contact_tracker.h"

namespace platform::physics_detail {

// Each side hears about the other: first the first collider's side, then
// the second's. A side is the collider's object and, when the collider
// belongs to a rigid body on another object, that object too; only objects
// active in the hierarchy hear anything. A pair with a collider that no
// longer exists is dropped.
void DeliverReports(const std::vector<PairReport>& reports);

}  // namespace platform::physics_detail
