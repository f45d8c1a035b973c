#pragma once
// The scene as the physics world last brought it over into Bullet, kept in a
// form that is cheap to compare: every object that carries a collider or a
// rigid body, and each of their ancestors, once, with its local placement
// and parent; for each collider its box, trigger flag and layer. A step or a
// cast compares it with the scene and brings over only the colliders and
// bodies whose objects moved.
#include <cstdint>
#include <optional>
#include <unordered_map>
#include <vector>

#include "platform/math.h"

namespace platform {
class GameObject;
}  // namespace platform

namespace platform::physics_detail {

struct BodyRecord;
struct ColliderRecord;

class SceneSnapshot {
 public:
  // A collider or a body of the record, by its place in it.
  struct Owner {
    ColliderRecord* collider = nullptr;
    BodyRecord* body = nullptr;
  };

  // Starts a new record; until finish() the snapshot matches nothing.
  void begin();
  void addCollider(ColliderRecord& r);
  // `dynamic`: Bullet moves this body's object and writes it back.
  void addBody(BodyRecord& b, bool dynamic);
  void finish();
  // Forgets the record (the set of colliders or bodies changed).
  void invalidate() { valid_ = false; }

  // Lists the owners whose object (or an ancestor) or box differs from the
  // record. `restructured` is set when a collider's trigger flag or layer
  // changed: only a full sync finds its new place in Bullet. False when the
  // record cannot tell: none taken, or an object has another parent now.
  // Only to be asked while no collider or body recorded has gone since (the
  // physics world's structure is clean), as it reads their objects.
  // With `castMask`, only the owners a cast on those layers can see are
  // compared and listed (solid colliders on them, bodies with such a
  // collider); the others keep what they have to catch up on for later.
  bool findChanges(std::vector<size_t>& changed, bool& restructured,
                   std::optional<uint32_t> castMask = std::nullopt) const;
  Owner owner(size_t index) const { return owners_[index].owner; }
  // Records the placements and boxes anew for the listed owners, once
  // brought over; their trigger flags and layers too when `placed` (the
  // colliders were given their new places), else a change of them is still
  // reported.
  void refresh(const std::vector<size_t>& changed, bool placed);

 private:
  static constexpr uint32_t kNone = UINT32_MAX;
  struct ObjectState {
    const GameObject* object;
    const GameObject* parent;
    // The parent's entry, kNone at the root.
    uint32_t parentIndex;
    Vec3 localPosition;
    Quat localRotation;
    Vec3 localScale;
    // When a refresh last wrote new values into it (see clock_).
    uint64_t changedAt = 0;
  };
  struct OwnerState {
    Owner owner;
    // The entry of its object; its ancestors follow the entries' parents.
    uint32_t object;
    // The collider's box (a body keeps the defaults).
    Vec3 center{0, 0, 0};
    Vec3 size{0, 0, 0};
    bool isTrigger = false;
    int layer = 0;
    // When it was last brought over: an entry of its chain written since
    // (for another owner) is a move it has not caught up with.
    uint64_t syncedAt = 0;
  };
  // Ordered: an object's match is the worst of its own and its ancestors'.
  enum class Match : uint8_t { Unknown, Same, Moved, Reparented };

  uint32_t addObject(const GameObject& o);
  void readBox(OwnerState& s) const;
  void readObject(ObjectState& e) const;
  Match ownMatch(const ObjectState& e) const;
  // The match of an entry and its ancestors, each entry compared once per
  // findChanges. A parent is read only after its child was seen to still
  // name it, so a parent that has gone is never touched.
  Match chainMatch(uint32_t index) const;
  bool bodyUnderDynamicBody();
  bool seenBy(const OwnerState& s, uint32_t castMask) const;
  bool chainChangedSince(uint32_t index, uint64_t time) const;

  std::vector<OwnerState> owners_;
  std::vector<ObjectState> objects_;
  // Entries by object, while the record is taken.
  std::unordered_map<const GameObject*, uint32_t> entryOf_;
  // Scratch of findChanges: each entry's chain match.
  mutable std::vector<Match> matches_;
  mutable std::vector<uint32_t> path_;
  // Objects of the dynamic bodies, sorted once the record is complete.
  std::vector<const GameObject*> dynamicBodies_;
  bool valid_ = false;
  // Counts refreshes, so that a refresh for some owners still shows as a
  // change to the others that share an ancestor with them.
  uint64_t clock_ = 0;
};

}  // namespace platform::physics_detail
