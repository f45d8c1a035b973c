/*
 * Holds a flat copy of the scene's placements and finds what differs from the live scene. Between
 * begin and finish, each added collider or body becomes an owner pointing at its object's entry,
 * and entries link upwards by parentIndex. findChanges climbs those links for each owner it
 * compares, and refresh copies the new values in once they are in Bullet. The two share clock_: an
 * entry written later than an owner's last sync marks that owner as behind.
 */
#include "platform/physics/scene_snapshot.h"

#include <algorithm>
#include <cstring>

#include "platform/game_object.h"
#include "platform/physics/layer_matrix.h"
#include "platform/physics/physics_records.h"

namespace platform::physics_detail {
namespace {
// Compared bit for bit: quicker than float by float, and a value written
// again unchanged still matches (a NaN too).
template <class T>
bool same(const T& a, const T& b) {
  // Bits differ between 0.0 and -0.0, so such a change counts as a move: a needless sync, but not
  // a missed one.
  return std::memcmp(&a, &b, sizeof(T)) == 0;
}
}  // namespace

// clock_ runs on across records. New owners take its present value and new entries start at 0, so
// nothing seems changed since.
void SceneSnapshot::begin() {
  valid_ = false;
  owners_.clear();
  objects_.clear();
  entryOf_.clear();
  dynamicBodies_.clear();
}

void SceneSnapshot::addCollider(ColliderRecord& r) {
  // This reference survives the addObject call below, which grows objects_ but not owners_.
  OwnerState& s = owners_.emplace_back();
  s.syncedAt = clock_;
  s.owner.collider = &r;
  readBox(s);
  s.isTrigger = r.collider->isTrigger;
  s.layer = r.collider->gameObject().layer;
  s.object = addObject(r.collider->gameObject());
}

void SceneSnapshot::addBody(BodyRecord& b, bool dynamic) {
  OwnerState& s = owners_.emplace_back();
  s.syncedAt = clock_;
  s.owner.body = &b;
  const GameObject& o = b.rigidbody->gameObject();
  if (dynamic) dynamicBodies_.push_back(&o);
  s.object = addObject(o);
}

void SceneSnapshot::readBox(OwnerState& s) const {
  if (!s.owner.collider) return;
  const BoxCollider& c = *s.owner.collider->collider;
  s.center = c.center;
  s.size = c.size;
}

void SceneSnapshot::readObject(ObjectState& e) const {
  const Transform& t = e.object->transform();
  e.localPosition = t.localPosition;
  e.localRotation = t.localRotation;
  e.localScale = t.localScale;
}

// Each object gets one entry however many owners share it. For a box under a root, the box takes
// entry 0 and the root entry 1; a second box under that root takes 2 and links to 1.
uint32_t SceneSnapshot::addObject(const GameObject& o) {
  if (auto it = entryOf_.find(&o); it != entryOf_.end()) return it->second;
  const auto index = static_cast<uint32_t>(objects_.size());
  entryOf_.emplace(&o, index);
  objects_.push_back({&o, o.parent(), kNone, {}, {}, {}, 0});
  readObject(objects_.back());
  if (const GameObject* parent = o.parent()) {
    const uint32_t parentIndex = addObject(*parent);
    // Written through the index, as the recursion may have reallocated objects_ and left a
    // reference dangling.
    objects_[index].parentIndex = parentIndex;
  }
  return index;
}

// Call it after the last add: the check below needs the full list of dynamic bodies and complete
// parent links.
void SceneSnapshot::finish() {
  // Writing a dynamic body back moves every body beneath it in the scene
  // while Bullet keeps that one where it was: a full sync sees to it.
  valid_ = !bodyUnderDynamicBody();
  entryOf_.clear();
}

bool SceneSnapshot::bodyUnderDynamicBody() {
  if (dynamicBodies_.empty()) return false;
  std::ranges::sort(dynamicBodies_);
  for (const OwnerState& s : owners_) {
    if (!s.owner.body) continue;
    // Starts at the parent, or a dynamic body would count as lying beneath itself.
    for (uint32_t i = objects_[s.object].parentIndex; i != kNone; i = objects_[i].parentIndex)
      if (std::ranges::binary_search(dynamicBodies_, objects_[i].object)) return true;
  }
  return false;
}

SceneSnapshot::Match SceneSnapshot::ownMatch(const ObjectState& e) const {
  // Checked before the placement: with another parent, the recorded chain no longer describes the
  // object's ancestors, even if its local values are equal.
  if (e.object->parent() != e.parent) return Match::Reparented;
  const Transform& t = e.object->transform();
  if (!same(t.localPosition, e.localPosition) || !same(t.localRotation, e.localRotation) ||
      !same(t.localScale, e.localScale))
    return Match::Moved;
  return Match::Same;
}

SceneSnapshot::Match SceneSnapshot::chainMatch(uint32_t index) const {
  // Up to the first entry already known (or the root), then back down.
  path_.clear();
  Match above = Match::Same;
  for (uint32_t i = index; i != kNone; i = objects_[i].parentIndex) {
    // A known entry already includes everything above it, so the climb can stop here.
    if (matches_[i] != Match::Unknown) {
      above = matches_[i];
      break;
    }
    const Match own = ownMatch(objects_[i]);
    // Leaves matches_ half done, which is harmless: findChanges gives up on this result and resets
    // them on its next run.
    if (own == Match::Reparented) return Match::Reparented;
    matches_[i] = own;
    path_.push_back(i);
  }
  // From the top down, each entry takes the worse of its own match and the one above. With box
  // Same, middle Same and root Moved, all three end as Moved.
  for (auto it = path_.rbegin(); it != path_.rend(); ++it)
    above = matches_[*it] = std::max(matches_[*it], above);
  return above;
}

// Reads the live trigger flag and layer, not the recorded ones, so a collider that has just
// entered the mask is compared too. A body without solids is seen by no mask.
bool SceneSnapshot::seenBy(const OwnerState& s, uint32_t castMask) const {
  auto solidOnMask = [&](const BoxCollider& c) {
    return !c.isTrigger && (castMask & LayerBit(c.gameObject().layer)) != 0;
  };
  if (s.owner.collider) return solidOnMask(*s.owner.collider->collider);
  for (const ColliderRecord* r : s.owner.body->solids)
    if (solidOnMask(*r->collider)) return true;
  return false;
}

bool SceneSnapshot::chainChangedSince(uint32_t index, uint64_t time) const {
  // Strictly later: an owner synced in the same refresh as the entry has an equal stamp and is up
  // to date.
  for (uint32_t i = index; i != kNone; i = objects_[i].parentIndex)
    if (objects_[i].changedAt > time) return true;
  return false;
}

bool SceneSnapshot::findChanges(std::vector<size_t>& changed, bool& restructured,
                                std::optional<uint32_t> castMask) const {
  changed.clear();
  restructured = false;
  if (!valid_) return false;
  matches_.assign(objects_.size(), Match::Unknown);
  for (size_t i = 0; i < owners_.size(); ++i) {
    const OwnerState& s = owners_[i];
    if (castMask && !seenBy(s, *castMask)) continue;
    Match m = chainMatch(s.object);
    // `changed` may hold part of a list by now, so it means nothing when the result is false.
    if (m == Match::Reparented) return false;
    // Say a cast refreshed box A at clock 5 and wrote the parent it shares with box B, last synced
    // at 3. The parent now matches the scene, but 5 > 3 shows that B still has to move.
    if (m == Match::Same && chainChangedSince(s.object, s.syncedAt)) m = Match::Moved;
    if (const ColliderRecord* r = s.owner.collider) {
      const BoxCollider& c = *r->collider;
      if (c.isTrigger != s.isTrigger || c.gameObject().layer != s.layer) {
        restructured = true;
        m = Match::Moved;
      }
      if (!same(c.center, s.center) || !same(c.size, s.size)) m = Match::Moved;
    }
    if (m == Match::Moved) changed.push_back(i);
  }
  return true;
}

void SceneSnapshot::refresh(const std::vector<size_t>& changed, bool placed) {
  // Raised before any stamp is written, so entries changed here are later than the last sync of
  // every owner not listed.
  ++clock_;
  for (size_t index : changed) {
    OwnerState& s = owners_[index];
    s.syncedAt = clock_;
    readBox(s);
    if (placed && s.owner.collider) {
      s.isTrigger = s.owner.collider->collider->isTrigger;
      s.layer = s.owner.collider->collider->gameObject().layer;
    }
    // The parents are as recorded (findChanges said so): the same entries.
    for (uint32_t i = s.object; i != kNone; i = objects_[i].parentIndex) {
      ObjectState& e = objects_[i];
      // Goes on to the parent, which may have moved although this entry did not. Stamping an
      // unmoved entry would make other owners beneath it look out of date.
      if (ownMatch(e) != Match::Moved) continue;
      readObject(e);
      e.changedAt = clock_;
    }
  }
}

}  // namespace platform::physics_detail
