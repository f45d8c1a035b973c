// Same scene, same inputs, same frames: the same poses, bit for bit.
#include <gtest/gtest.h>

#include <cstring>

#include "physics_fixture.h"

namespace {

using namespace physics_testing;

class Pusher : public platform::Component {
 public:
  void Update() override { transform().localPosition.x += 0.03f; }
};

class Counter : public platform::Component {
 public:
  void OnCollisionEnter(const platform::Collision&) override { ++*reports; }
  void OnTriggerEnter(platform::Collider&) override { ++*reports; }
  void OnTriggerExit(platform::Collider&) override { ++*reports; }
  int* reports = nullptr;
};

void mix(uint64_t& h, const void* data, size_t size) {
  const auto* bytes = static_cast<const unsigned char*>(data);
  for (size_t i = 0; i < size; ++i) h = (h ^ bytes[i]) * 1099511628211ull;
}

// A walled pit, 30 boxes dropped at seeded random places, a kinematic pusher
// sweeping through and a trigger in the middle; the hash of every pose after
// `seconds`, with the number of reports.
uint64_t runPit(uint64_t seed, double seconds) {
  PhysicsScene s;
  s.world.random() = platform::Random(seed);
  int reports = 0;
  s.staticBox("floor", {0, -0.5f, 0}, {12, 1, 12});
  s.staticBox("wallN", {0, 1, 6}, {12, 3, 0.5f});
  s.staticBox("wallS", {0, 1, -6}, {12, 3, 0.5f});
  s.staticBox("wallE", {6, 1, 0}, {0.5f, 3, 12});
  s.staticBox("wallW", {-6, 1, 0}, {0.5f, 3, 12});
  s.triggerBox("zone", {0, 1, 0}, {3, 2, 3});
  GameObject* pusher = s.bodyBox("pusher", {-5, 0.6f, 0}, {0.5f, 1, 8}, true);
  pusher->AddComponent<Pusher>();
  std::vector<GameObject*> boxes;
  for (int i = 0; i < 30; ++i) {
    auto& r = s.world.random();
    const Vec3 at{r.Range(-4.0f, 4.0f), r.Range(0.5f, 6.0f), r.Range(-4.0f, 4.0f)};
    GameObject* b = s.bodyBox("box" + std::to_string(i), at, {0.6f, 0.6f, 0.6f});
    b->transform().setEulerAngles({0, r.Range(0.0f, 90.0f), 0});
    b->AddComponent<Counter>()->reports = &reports;
    boxes.push_back(b);
  }
  s.run.stepSeconds(seconds);
  uint64_t h = 1469598103934665603ull;
  for (GameObject* b : boxes) {
    const Vec3 p = b->transform().position();
    const platform::Quat q = b->transform().rotation();
    mix(h, &p, sizeof p);
    mix(h, &q, sizeof q);
  }
  mix(h, &reports, sizeof reports);
  EXPECT_GT(reports, 30);
  return h;
}

TEST(Determinism, TheSameRunGivesTheSameHashOfAllPoses) {
  const uint64_t first = runPit(7, 3.0);
  const uint64_t second = runPit(7, 3.0);
  EXPECT_EQ(first, second);
  // The hash does see a difference.
  EXPECT_NE(first, runPit(8, 3.0));
}

}  // namespace
