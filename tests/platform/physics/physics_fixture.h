#pragma once
// A headless world with helpers to place boxes, bodies and trigger volumes,
// and a component that writes down every physics report it receives.
#include <string>
#include <vector>

#include "platform/game_object.h"
#include "platform/headless_runner.h"
#include "platform/layers.h"
#include "platform/physics/physics.h"
#include "platform/world.h"

namespace physics_testing {

using platform::BoxCollider;
using platform::GameObject;
using platform::Rigidbody;
using platform::Vec3;

// The tests' own layers, numbered as a game's would be (8 and up), plus the
// engine's built-in ones.
namespace Layers {
using namespace platform::Layers;
inline constexpr int kCars = 8;
inline constexpr int kMovingCars = 9;
inline constexpr int kPassing = 10;
inline constexpr int kWalls = 11;
}  // namespace Layers

// Writes "CollisionEnter:floor", "TriggerExit:zone", ... for every report.
class ReportLog : public platform::Component {
 public:
  void OnCollisionEnter(const platform::Collision& c) override { noteContact("CollisionEnter", c); }
  void OnCollisionStay(const platform::Collision& c) override { noteContact("CollisionStay", c); }
  void OnCollisionExit(const platform::Collision& c) override { noteContact("CollisionExit", c); }
  void OnTriggerEnter(platform::Collider& o) override { note("TriggerEnter", o); }
  void OnTriggerStay(platform::Collider& o) override { note("TriggerStay", o); }
  void OnTriggerExit(platform::Collider& o) override { note("TriggerExit", o); }

  int count(const std::string& entry) const;
  // The entries without repeated neighbours: "Enter, Stay, Stay, Exit" reads
  // "Enter, Stay, Exit".
  std::vector<std::string> phases() const;

  std::vector<std::string> entries;
  platform::Collision lastCollision;
  // Number of the fixed step (1 for the first) each entry came in.
  std::vector<int> steps;

 private:
  int stepNumber() const;
  void noteContact(const char* what, const platform::Collision& c);
  void note(const char* what, platform::Collider& other);
};

class PhysicsScene {
 public:
  PhysicsScene() = default;

  platform::World world;
  platform::HeadlessRunner run{world};

  // A static solid box, `size` in metres, centred at `at`.
  GameObject* staticBox(const std::string& name, Vec3 at, Vec3 size = {1, 1, 1}, int layer = 0);
  // A box with a rigid body (dynamic unless `kinematic`).
  GameObject* bodyBox(const std::string& name, Vec3 at, Vec3 size = {1, 1, 1},
                      bool kinematic = false, int layer = 0);
  // A static trigger volume.
  GameObject* triggerBox(const std::string& name, Vec3 at, Vec3 size = {1, 1, 1}, int layer = 0);

  ReportLog* log(GameObject* o) { return o->AddComponent<ReportLog>(); }
  // Number of fixed steps run so far.
  int steps() const;
};

Rigidbody* BodyOf(GameObject* o);
BoxCollider* ColliderOf(GameObject* o);

}  // namespace physics_testing
