// Physics: one fixed step of a busy scene, and the casts pedestrians make
// every frame.
#include <benchmark/benchmark.h>

#include <cmath>

#include "platform/game_object.h"
#include "platform/physics/physics.h"
#include "platform/physics/physics_world.h"
#include "platform/world.h"

namespace {

using platform::BoxCollider;
using platform::GameObject;
using platform::Rigidbody;
using platform::Vec3;

constexpr float kStep = 0.02f;

GameObject* box(platform::World& w, const char* name, Vec3 at, Vec3 size, bool trigger = false) {
  GameObject* o = w.CreateObject(name);
  o->transform().localPosition = at;
  auto* c = o->AddComponent<BoxCollider>();
  c->size = size;
  c->isTrigger = trigger;
  return o;
}

// A walled pit with five static boxes and three trigger zones, 30 boxes
// dropped into it and a kinematic paddle stirring them, so that every box
// keeps bumping into others.
struct Pit {
  platform::World world;
  GameObject* paddle = nullptr;
  float angle = 0;

  explicit Pit(int boxes) {
    box(world, "floor", {0, -0.5f, 0}, {10, 1, 10});
    box(world, "wallN", {0, 1, 5}, {10, 3, 0.5f});
    box(world, "wallS", {0, 1, -5}, {10, 3, 0.5f});
    box(world, "wallE", {5, 1, 0}, {0.5f, 3, 10});
    box(world, "wallW", {-5, 1, 0}, {0.5f, 3, 10});
    for (int i = 0; i < 3; ++i) box(world, "zone", {-3.0f + 3 * i, 0.5f, 0}, {2, 1, 2}, true);
    paddle = box(world, "paddle", {0, 0.5f, 0}, {0.4f, 1, 6});
    paddle->AddComponent<Rigidbody>()->setKinematic(true);
    auto& r = world.random();
    for (int i = 0; i < boxes; ++i) {
      GameObject* b =
          box(world, "box", {r.Range(-4.0f, 4.0f), r.Range(0.5f, 4.0f), r.Range(-4.0f, 4.0f)},
              {0.6f, 0.6f, 0.6f});
      b->AddComponent<Rigidbody>();
    }
    // Let the pile form.
    for (int i = 0; i < 100; ++i) step();
  }

  void step() {
    angle += 0.05f;
    paddle->transform().setEulerAngles({0, angle * platform::kRadToDeg, 0});
    platform::PhysicsWorld::of(world).simulate(kStep);
  }
};

void BM_FixedStepOfBumpingBoxes(benchmark::State& state) {
  Pit pit(static_cast<int>(state.range(0)));
  for (auto _ : state) pit.step();
  state.counters["touching_pairs"] =
      static_cast<double>(platform::PhysicsWorld::of(pit.world).touchingPairs());
}
BENCHMARK(BM_FixedStepOfBumpingBoxes)
    ->Arg(30)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);

// One ray and one short box cast, as a pedestrian does every frame.
void BM_PedestrianCasts(benchmark::State& state) {
  Pit pit(30);
  platform::RaycastHit hit;
  for (auto _ : state) {
    benchmark::DoNotOptimize(platform::Physics::Raycast(
        pit.world, platform::Ray{{0, 0.5f, -4.5f}, {0, 0, 1}}, hit, 0.1f));
    benchmark::DoNotOptimize(platform::Physics::BoxCast(pit.world, {0, 0.5f, -4.5f},
                                                        {0.2f, 0.5f, 0.2f}, {0, 0, 1}, hit,
                                                        platform::IdentityQuat(), 0.1f));
  }
}
BENCHMARK(BM_PedestrianCasts)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);

}  // namespace
