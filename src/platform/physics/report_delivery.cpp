/*
 * Turns the pair reports of a step into OnTrigger and OnCollision calls on the components of both
 * objects. Each report goes to the first collider's side and then the second's, and each side fans
 * out to one or two objects and their components. Since these calls can change the scene,
 * colliders, bodies and components are held as handles and looked up again between calls.
 */
#include "platform/physics/report_delivery.h"

#include <array>
#include <functional>
#include <vector>

#include "platform/game_object.h"

namespace platform::physics_detail {
namespace {

using Hook = std::function<void(Component&)>;

// Components of an object whose handles a report keeps on the stack; an
// object with more takes a list from the heap (a step sends dozens of reports).
constexpr size_t kInlineTargets = 8;

void sendToObject(GameObject& object, const Hook& hook) {
  if (!object.activeInHierarchy()) return;
  // A report may add components: take the list as it stands.
  const auto& components = object.components();
  // Eight components still fit the stack array; a ninth moves the whole list to the heap.
  const size_t count = components.size();
  std::array<Ref<Component>, kInlineTargets> inlineTargets;
  std::vector<Ref<Component>> heapTargets;
  Ref<Component>* targets = inlineTargets.data();
  if (count > kInlineTargets) {
    heapTargets.resize(count);
    targets = heapTargets.data();
  }
  // All handles are taken before the first hook runs, because a hook may change the component
  // list. One added meanwhile is not called for this report, and one destroyed meanwhile reads as
  // null and is skipped.
  for (size_t i = 0; i < count; ++i) targets[i] = Ref<Component>(components[i].get());
  for (size_t i = 0; i < count; ++i)
    if (Component* c = targets[i].get()) hook(*c);
}

// The collider's object, then its body's object when that is another one.
void sendToSide(BoxCollider& receiver, const Ref<Rigidbody>& body, const Hook& hook) {
  GameObject& own = receiver.gameObject();
  sendToObject(own, hook);
  // The body is looked up only after the collider's own object has heard, so one destroyed by
  // those hooks is passed over.
  if (Rigidbody* rb = body.get(); rb && &rb->gameObject() != &own)
    sendToObject(rb->gameObject(), hook);
}

void sendTrigger(ReportPhase phase, BoxCollider& receiver, const Ref<Rigidbody>& body,
                 const Ref<BoxCollider>& other) {
  sendToSide(receiver, body, [&](Component& c) {
    // Read through the handle for every component: a report never names a
    // collider that was removed.
    BoxCollider* o = other.get();
    if (!o) return;
    switch (phase) {
      case ReportPhase::Enter:
        c.OnTriggerEnter(*o);
        break;
      case ReportPhase::Stay:
        c.OnTriggerStay(*o);
        break;
      case ReportPhase::Exit:
        c.OnTriggerExit(*o);
        break;
    }
  });
}

Collision describe(BoxCollider& other, const Ref<Rigidbody>& otherBody,
                   const std::vector<ContactPoint>& contacts, bool flip, Vec3 relativeVelocity) {
  Collision c;
  c.gameObject = &other.gameObject();
  c.collider = &other;
  c.rigidbody = otherBody.get();
  c.contacts = contacts;
  // The contacts are a copy, so turning the normals round for the second side leaves the report's
  // own list as it was.
  if (flip)
    for (auto& p : c.contacts) p.normal = -p.normal;
  c.relativeVelocity = relativeVelocity;
  return c;
}

void sendContact(ReportPhase phase, BoxCollider& receiver, const Ref<Rigidbody>& body,
                 const Collision& collision) {
  sendToSide(receiver, body, [&](Component& c) {
    switch (phase) {
      case ReportPhase::Enter:
        c.OnCollisionEnter(collision);
        break;
      case ReportPhase::Stay:
        c.OnCollisionStay(collision);
        break;
      case ReportPhase::Exit:
        c.OnCollisionExit(collision);
        break;
    }
  });
}

void deliverTrigger(const PairReport& r) {
  const PairState& s = r.state;
  if (BoxCollider* a = s.first.get(); a && s.second)
    sendTrigger(r.phase, *a, s.firstBody, s.second);
  // Both handles are read again here, as the first side's hooks may have removed either collider.
  if (BoxCollider* b = s.second.get(); b && s.first)
    sendTrigger(r.phase, *b, s.secondBody, s.first);
}

void deliverContact(const PairReport& r) {
  const PairState& s = r.state;
  // Each side is given the other's velocity minus its own. With the first at 3 m/s along x and the
  // second at rest, the first hears -3 and the second hears 3.
  const Vec3 firstMinusSecond = s.firstVelocity - s.secondVelocity;
  if (BoxCollider* a = s.first.get()) {
    if (BoxCollider* b = s.second.get())
      sendContact(r.phase, *a, s.firstBody,
                  describe(*b, s.secondBody, s.contacts, false, -firstMinusSecond));
  }
  if (BoxCollider* b = s.second.get()) {
    if (BoxCollider* a = s.first.get())
      sendContact(r.phase, *b, s.secondBody,
                  describe(*a, s.firstBody, s.contacts, true, firstMinusSecond));
  }
}

}  // namespace

void DeliverReports(const std::vector<PairReport>& reports) {
  for (const PairReport& r : reports) {
    // Reports were collected before any was delivered, so an earlier one may have removed a
    // collider named here.
    if (!r.state.first || !r.state.second) continue;
    if (r.trigger)
      deliverTrigger(r);
    else
      deliverContact(r);
  }
}

}  // namespace platform::physics_detail
