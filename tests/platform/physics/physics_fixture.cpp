/*
 * Turns physics reports into text entries with step numbers, and builds the boxes that the tests
 * place in a world. Every report ends in noteContact or note, which append to entries and steps
 * together, so the same index in both describes one report. The other two builders start from
 * staticBox and then add a body or set the trigger flag.
 */
#include "physics_fixture.h"

#include <cmath>

namespace physics_testing {

int ReportLog::count(const std::string& entry) const {
  int n = 0;
  for (const auto& e : entries) n += e == entry;
  return n;
}

std::vector<std::string> ReportLog::phases() const {
  std::vector<std::string> out;
  for (const auto& e : entries)
    if (out.empty() || out.back() != e) out.push_back(e);
  return out;
}

// Reports come inside a fixed step, before the world counts it: 1 for the first.
int ReportLog::stepNumber() const {
  // Rounding absorbs floating-point error in the summed time: in the third step fixedTime is about
  // 0.04, which gives 2 + 1 = 3.
  return static_cast<int>(std::lround(world().time().fixedTime / 0.02)) + 1;
}

void ReportLog::noteContact(const char* what, const platform::Collision& c) {
  entries.push_back(std::string(what) + ":" + (c.gameObject ? c.gameObject->name : "?"));
  steps.push_back(stepNumber());
  lastCollision = c;
}

void ReportLog::note(const char* what, platform::Collider& other) {
  entries.push_back(std::string(what) + ":" + other.gameObject().name);
  steps.push_back(stepNumber());
}

GameObject* PhysicsScene::staticBox(const std::string& name, Vec3 at, Vec3 size, int layer) {
  auto scope = world.construction();
  GameObject* o = world.CreateObject(name);
  o->layer = layer;
  o->transform().localPosition = at;
  o->AddComponent<BoxCollider>()->size = size;
  return o;
}

GameObject* PhysicsScene::bodyBox(const std::string& name, Vec3 at, Vec3 size, bool kinematic,
                                  int layer) {
  // Held until the body is on the object; the scope that staticBox opens nests inside this one.
  auto scope = world.construction();
  GameObject* o = staticBox(name, at, size, layer);
  o->AddComponent<Rigidbody>()->setKinematic(kinematic);
  return o;
}

GameObject* PhysicsScene::triggerBox(const std::string& name, Vec3 at, Vec3 size, int layer) {
  auto scope = world.construction();
  GameObject* o = staticBox(name, at, size, layer);
  ColliderOf(o)->isTrigger = true;
  return o;
}

int PhysicsScene::steps() const {
  return static_cast<int>(std::lround(world.time().fixedTime / 0.02));
}

Rigidbody* BodyOf(GameObject* o) {
  return o->GetComponent<Rigidbody>();
}
BoxCollider* ColliderOf(GameObject* o) {
  return o->GetComponent<BoxCollider>();
}

}  // namespace physics_testing
