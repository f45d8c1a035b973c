#include "platform/physics/scene_snapshot.h"

#include <algorithm>
#include <cstring>

#include "platform/game_object.h"
#include "platform/physics/physics_records.h"

namespace platform::physics_detail {
namespace {
// Compared bit for bit: quicker than float by float, and a value written
// again unchanged still matches (a NaN too).
template <class T>
bool same(const T& a, const T& b) {
  return std::memcmp(&a, &b, sizeof(T)) == 0;
}
}  // namespace

void SceneSnapshot::begin() {
  valid_ = false;
  owners_.clear();
  objects_.clear();
  dynamicBodies_.clear();
}

void SceneSnapshot::addCollider(ColliderRecord& r) {
  OwnerState& s = owners_.emplace_back();
  s.owner.collider = &r;
  readBox(s);
  addChain(s, r.collider->gameObject());
}

void SceneSnapshot::addBody(BodyRecord& b, bool dynamic) {
  OwnerState& s = owners_.emplace_back();
  s.owner.body = &b;
  const GameObject& o = b.rigidbody->gameObject();
  if (dynamic) dynamicBodies_.push_back(&o);
  addChain(s, o);
}

void SceneSnapshot::readBox(OwnerState& s) const {
  if (!s.owner.collider) return;
  const BoxCollider& c = *s.owner.collider->collider;
  s.center = c.center;
  s.size = c.size;
  s.isTrigger = c.isTrigger;
}

void SceneSnapshot::addChain(OwnerState& s, const GameObject& o) {
  s.first = static_cast<uint32_t>(objects_.size());
  for (const GameObject* at = &o; at; at = at->parent()) {
    const Transform& t = at->transform();
    objects_.push_back({at, at->parent(), t.localPosition, t.localRotation, t.localScale});
  }
  s.end = static_cast<uint32_t>(objects_.size());
}

void SceneSnapshot::finish() {
  // Writing a dynamic body back moves every body beneath it in the scene
  // while Bullet keeps that one where it was: nothing here would show it.
  valid_ = !bodyUnderDynamicBody();
}

bool SceneSnapshot::bodyUnderDynamicBody() {
  if (dynamicBodies_.empty()) return false;
  std::ranges::sort(dynamicBodies_);
  for (const OwnerState& s : owners_) {
    if (!s.owner.body) continue;
    for (uint32_t i = s.first + 1; i < s.end; ++i)
      if (std::ranges::binary_search(dynamicBodies_, objects_[i].object)) return true;
  }
  return false;
}

SceneSnapshot::Match SceneSnapshot::compare(const OwnerState& s) const {
  Match result = Match::Same;
  if (const ColliderRecord* r = s.owner.collider) {
    const BoxCollider& c = *r->collider;
    if (!same(c.center, s.center) || !same(c.size, s.size) || c.isTrigger != s.isTrigger)
      result = Match::Moved;
  }
  for (uint32_t i = s.first; i < s.end; ++i) {
    const ObjectState& e = objects_[i];
    if (e.object->parent() != e.parent) return Match::Reparented;
    const Transform& t = e.object->transform();
    if (!same(t.localPosition, e.localPosition) || !same(t.localRotation, e.localRotation) ||
        !same(t.localScale, e.localScale))
      result = Match::Moved;
  }
  return result;
}

bool SceneSnapshot::findChanges(std::vector<size_t>& changed) const {
  changed.clear();
  if (!valid_) return false;
  for (size_t i = 0; i < owners_.size(); ++i) {
    const Match m = compare(owners_[i]);
    if (m == Match::Reparented) return false;
    if (m == Match::Moved) changed.push_back(i);
  }
  return true;
}

void SceneSnapshot::refresh(const std::vector<size_t>& changed) {
  for (size_t index : changed) {
    OwnerState& s = owners_[index];
    readBox(s);
    // The parents are as recorded (findChanges said so): the same entries.
    for (uint32_t i = s.first; i < s.end; ++i) {
      ObjectState& e = objects_[i];
      const Transform& t = e.object->transform();
      e.localPosition = t.localPosition;
      e.localRotation = t.localRotation;
      e.localScale = t.localScale;
    }
  }
}

}  // namespace platform::physics_detail
