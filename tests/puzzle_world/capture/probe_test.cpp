// The box-cast probe `Test`: what it sweeps, in which axes, and its log line.
// (Inside a test body `Test` is the test framework's class: the probe is `::Test`.)
#include <gtest/gtest.h>

#include "platform/headless_runner.h"
#include "platform/physics/physics.h"
#include "platform/world.h"
#include "puzzle_world/capture/test.h"
#include "support/log_capture.h"

namespace {

using platform::Vec3;

// One placement of probe and crate. Only the crate carries a collider, so `hit` says whether the
// sweep meets that crate.
struct ProbeCase {
  const char* name;
  Vec3 probeAngles;
  Vec3 ofset;
  Vec3 crateAt;
  bool hit;
  friend void PrintTo(const ProbeCase& c, std::ostream* os) { *os << c.name; }
};

class ProbeTable : public testing::TestWithParam<ProbeCase> {};

TEST_P(ProbeTable, LogsTheObjectInTheWayOnlyWhenOneIs) {
  const ProbeCase& c = GetParam();
  testing_support::LogCapture log;
  platform::World world;
  platform::HeadlessRunner run(world);
  {
    // The scope covers the placing of both objects and the setting of the probe's fields, and it
    // closes before the step that runs the probe.
    auto scope = world.construction();
    platform::GameObject* crate = world.CreateObject("Crate");
    crate->transform().localPosition = c.crateAt;
    crate->AddComponent<platform::BoxCollider>();
    platform::GameObject* probe = world.CreateObject("Probe");
    // A turn of 90 about y takes the probe's forward from +z to +x. The crate at (4, 0, 0) is then
    // ahead, and the one at (0, 0, 4) is off to the side.
    probe->transform().setLocalEulerAngles(c.probeAngles);
    auto* test = probe->AddComponent<::Test>();
    test->extents = {1, 1, 1};
    // The offset shifts the start of the sweep: with (4, 0, 0) it runs along x = 4 and meets the
    // crate at (4, 0, 4), which the same probe misses without an offset.
    test->ofset = c.ofset;
  }
  run.step();
  EXPECT_EQ(log.contains("Hit Crate"), c.hit);
  // A miss must leave no hit line at all, so the prefix is checked too: a line naming some other
  // object would pass the check above.
  if (!c.hit) {
    EXPECT_FALSE(log.contains(kProbeHitPrefix));
  }
}

// The sweep is `direction` (0, 0, 5) in the probe's axes: 5 m ahead.
INSTANTIATE_TEST_SUITE_P(
    Cases, ProbeTable,
    testing::Values(
        ProbeCase{"BoxAhead", {0, 0, 0}, {0, 0, 0}, {0, 0, 4}, true},
        ProbeCase{"BoxBeyondReach", {0, 0, 0}, {0, 0, 0}, {0, 0, 7}, false},
        ProbeCase{"BoxBehind", {0, 0, 0}, {0, 0, 0}, {0, 0, -4}, false},
        ProbeCase{"BoxToTheSide", {0, 0, 0}, {0, 0, 0}, {4, 0, 4}, false},
        ProbeCase{"TurnedProbeSweepsItsOwnForward", {0, 90, 0}, {0, 0, 0}, {4, 0, 0}, true},
        ProbeCase{"TurnedProbeMissesTheOldForward", {0, 90, 0}, {0, 0, 0}, {0, 0, 4}, false},
        ProbeCase{"OffsetMovesTheBoxInWorldAxes", {0, 0, 0}, {4, 0, 0}, {4, 0, 4}, true}),
    [](const auto& info) { return std::string(info.param.name); });

// The crate stands 3 m ahead, within the 5 m sweep, and nothing moves. Three steps must therefore
// give three lines, which shows that the probe does not stop after its first hit.
TEST(Probe, LogsEveryFrameAndHasItsConstructionValues) {
  testing_support::LogCapture log;
  platform::World world;
  platform::HeadlessRunner run(world);
  platform::GameObject* crate = world.CreateObject("Crate");
  crate->transform().localPosition = {0, 0, 3};
  crate->AddComponent<platform::BoxCollider>();
  auto* test = world.CreateObject("Probe")->AddComponent<::Test>();
  EXPECT_EQ(test->BoxExtents, (Vec3{1, 1, 1}));
  EXPECT_EQ(test->direction, (Vec3{0, 0, 5}));
  // This field is separate from `BoxExtents`, whose initial value was checked above.
  test->extents = {0.5f, 0.5f, 0.5f};
  run.step(3);
  int hits = 0;
  // Compares the whole line, so text added before or after the name would bring the count to 0.
  for (const auto& line : log.lines()) hits += line.text == "Hit Crate";
  EXPECT_EQ(hits, 3);
  // The guide lines have nowhere to go: calling them changes nothing.
  test->DrawBoxLines({0, 0, 0}, {0, 0, 5}, test->extents, true);
}

}  // namespace
