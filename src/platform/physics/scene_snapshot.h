#pragma once
// The scene as the physics world last brought it over into Bullet, kept in a
// form that is cheap to compare: for every collider and rigid body, the
// local placement and parent of its object and of each ancestor, and the
// collider's box. A cast compares it with the scene and brings over only the
// colliders and bodies whose objects moved.
#include <cstdint>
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

  // Lists the owners whose object or box differs from the record. False
  // when the record cannot tell: none taken, or an object has another
  // parent now. Only to be asked while no collider or body recorded has
  // gone since (the physics world's structure is clean), as it reads their
  // objects.
  bool findChanges(std::vector<size_t>& changed) const;
  Owner owner(size_t index) const { return owners_[index].owner; }
  // Records the scene anew for the listed owners, once brought over.
  void refresh(const std::vector<size_t>& changed);

 private:
  struct ObjectState {
    const GameObject* object;
    const GameObject* parent;
    Vec3 localPosition;
    Quat localRotation;
    Vec3 localScale;
  };
  struct OwnerState {
    Owner owner;
    // Its object and each ancestor, child before parent: objects_[first, end).
    uint32_t first;
    uint32_t end;
    // The collider's box (a body keeps the defaults).
    Vec3 center{0, 0, 0};
    Vec3 size{0, 0, 0};
    bool isTrigger = false;
  };
  enum class Match { Same, Moved, Reparented };

  void addChain(OwnerState& s, const GameObject& o);
  void readBox(OwnerState& s) const;
  // Entries are read child first: one is read only after the entry naming
  // it as parent matched, so a parent that has gone is never touched.
  Match compare(const OwnerState& s) const;
  bool bodyUnderDynamicBody();

  std::vector<OwnerState> owners_;
  std::vector<ObjectState> objects_;
  // Objects of the dynamic bodies, sorted once the record is complete.
  std::vector<const GameObject*> dynamicBodies_;
  bool valid_ = false;
};

}  // namespace platform::physics_detail
