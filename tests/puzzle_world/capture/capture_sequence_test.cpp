// The capture tool in an authoring scene built from the real templates:
// what it reads, in which order, when, and what it leaves alone.
#include <gtest/gtest.h>

#include "capture_fixture.h"
#include "platform/game_object.h"
#include "puzzle/level_functionality.h"
#include "puzzle_world/capture/spawn_scriptable_level.h"
#include "puzzle_world/character_info.h"

namespace {

using capture_testing::AuthoringRun;
using capture_testing::DesignerAsset;
using capture_testing::ExpectHandSetFieldsKept;
using platform::LogLevel;
using platform::Vec3;

// Three vehicles of three templates, two barriers, two pedestrians (one of
// each walker) with routes of two and three points.
const char* kFullScene = R"({
  "vehicles": [
    {"prefab": 1, "position": [-6.25, 1, -7.5], "angles": [0, 0, 0]},
    {"prefab": 0, "position": [0, 1, -1.25], "angles": [0, 90, 0]},
    {"prefab": 2, "position": [6.25, 1, 5], "angles": [0, 180, 0]}
  ],
  "barriers": [
    {"prefab": 1, "position": [3.75, 0, -3.75], "angles": [0, 270, 0], "scale": [1.5, 1, 1]},
    {"prefab": 0, "position": [-3.75, 0, 8.75]}
  ],
  "pedestrians": [
    {"prefab": 1, "position": [-1.25, 0, 3.75], "angles": [0, 90, 0],
     "route": [{"position": [-1.25, 0, 3.75]}, {"position": [-1.25, 0, 6.25], "angles": [0, 180, 0]}]},
    {"prefab": 0, "position": [1.25, 0, 3.75],
     "route": [{"position": [1.25, 0, 3.75]}, {"position": [3.75, 0, 3.75]},
               {"position": [6.25, 0, 3.75]}]}
  ]
})";

// Gives neither totalVehicles nor angles, and has no barriers or pedestrians key. Both vehicles
// are still captured, so the total follows the list when it is left out.
const char* kVehiclesOnly = R"({
  "vehicles": [{"prefab": 0, "position": [0, 1, 0]}, {"prefab": 1, "position": [2.5, 1, 0]}]
})";

// The size assertion must come first, since the loop indexes both vectors by the length of got.
// The inner loop compares x, y and z in turn and names the failing entry and axis.
void expectNear(const std::vector<Vec3>& got, const std::vector<Vec3>& expected) {
  ASSERT_EQ(got.size(), expected.size());
  for (size_t i = 0; i < got.size(); ++i)
    for (int k = 0; k < 3; ++k) EXPECT_NEAR(got[i][k], expected[i][k], 1e-5) << i << "," << k;
}

TEST(CaptureSequence, FillsEveryArrayInChildOrderAndLogsSaveCompleted) {
  AuthoringRun a(kFullScene);
  ASSERT_TRUE(a.runUntilDone());
  ASSERT_TRUE(a.tool->problem().empty()) << a.tool->problem();
  const LevelData& d = *a.asset;
  // The indices 1, 0, 2 are in neither rising nor falling order, so a capture that sorted or
  // reversed the children would fail.
  EXPECT_EQ(d.vehiclePrefabIndexArr, (std::vector<int32_t>{1, 0, 2}));
  EXPECT_EQ(d.vehiclePOSArr,
            (std::vector<Vec3>{{-6.25f, 1, -7.5f}, {0, 1, -1.25f}, {6.25f, 1, 5}}));
  // Whole degrees exactly, in [0, 360): the builder matches facings to 1e-5.
  EXPECT_EQ(d.vehicleROTArr, (std::vector<Vec3>{{0, 0, 0}, {0, 90, 0}, {0, 180, 0}}));
  EXPECT_EQ(d.hurdlePrefabIndexArr, (std::vector<int32_t>{1, 0}));
  EXPECT_EQ(d.hurdlePOSArr, (std::vector<Vec3>{{3.75f, 0, -3.75f}, {-3.75f, 0, 8.75f}}));
  EXPECT_EQ(d.hurdleROTArr, (std::vector<Vec3>{{0, 270, 0}, {0, 0, 0}}));
  // The second barrier gives no angles and no scale in the scene, and is stored with zero angles
  // and a scale of 1 on each axis.
  EXPECT_EQ(d.hurdleSCLArr, (std::vector<Vec3>{{1.5f, 1, 1}, {1, 1, 1}}));
  EXPECT_TRUE(d.hasCharactersInIt);
  EXPECT_EQ(d.characterPrefabIndexArr, (std::vector<int32_t>{1, 0}));
  EXPECT_EQ(d.characterPOSArr, (std::vector<Vec3>{{-1.25f, 0, 3.75f}, {1.25f, 0, 3.75f}}));
  EXPECT_EQ(d.characterROTArr, (std::vector<Vec3>{{0, 90, 0}, {0, 0, 0}}));
  ASSERT_EQ(d.characterWPArr.size(), 2u);
  EXPECT_EQ(d.characterWPArr[0].waypointsCount, 2);
  // A route point under a turned pedestrian is placed through its parent: float round-off.
  expectNear(d.characterWPArr[0].waypointPOSArr, {{-1.25f, 0, 3.75f}, {-1.25f, 0, 6.25f}});
  // The first route point gives no angles and is stored as 0 although its pedestrian is turned by
  // 90 degrees: a point's facing is not added to that of its parent.
  EXPECT_EQ(d.characterWPArr[0].waypointROTArr, (std::vector<Vec3>{{0, 0, 0}, {0, 180, 0}}));
  EXPECT_EQ(d.characterWPArr[1].waypointsCount, 3);
  EXPECT_EQ(d.characterWPArr[1].waypointPOSArr[2], (Vec3{6.25f, 0, 3.75f}));
  EXPECT_EQ(d.characterWPArr[1].waypointROTArr.size(), 3u);
  // Compares with a fresh DesignerAsset(), which is also what the run started from by default.
  ExpectHandSetFieldsKept(d, DesignerAsset());
  EXPECT_TRUE(a.log.contains(LogLevel::Plain, kSaveCompletedLine));
  EXPECT_EQ(a.log.count(LogLevel::Error), 0);
}

TEST(CaptureSequence, StoresWorldPlacementAndTheBarriersLocalScale) {
  AuthoringRun a(R"({
    "vehicles": [{"prefab": 0, "position": [1, 1, 0], "angles": [0, 0, 0]}],
    "barriers": [{"prefab": 0, "position": [0, 0, 2], "scale": [2, 1, 1]}]
  })");
  // Containers moved and turned after the objects were placed: the asset
  // holds where they stand in the world now.
  auto& vehicles = a.level()->vehiclesContainer->transform();
  // Changed between building the scene and the first frame. The capture reads the transforms while
  // the world is stepped, so it meets the moved containers.
  vehicles.localPosition = {10, 0, 0};
  vehicles.setLocalEulerAngles({0, 90, 0});
  auto& barriers = a.level()->hurldesParentObj->transform();
  // Scales the barrier's position as well: local z 2 becomes 6 in the world, as checked below.
  barriers.localScale = {3, 3, 3};
  ASSERT_TRUE(a.runUntilDone());
  const LevelData& d = *a.asset;
  ASSERT_EQ(d.vehiclePOSArr.size(), 1u);
  // Local (1, 1, 0) turned 90 degrees about y is (0, 1, -1), then moved by 10 along x.
  EXPECT_NEAR(d.vehiclePOSArr[0].x, 10, 1e-5);
  EXPECT_NEAR(d.vehiclePOSArr[0].y, 1, 1e-5);
  EXPECT_NEAR(d.vehiclePOSArr[0].z, -1, 1e-5);
  // The vehicle's own 0 degrees plus the container's 90.
  EXPECT_EQ(d.vehicleROTArr[0], (Vec3{0, 90, 0}));
  EXPECT_NEAR(d.hurdlePOSArr[0].z, 6, 1e-5);
  // The scale stored is the barrier's own, not the one its container adds.
  EXPECT_EQ(d.hurdleSCLArr[0], (Vec3{2, 1, 1}));
}

// The opposite case, a total above the number of children, is an error; a total below it just cuts
// the list. Here the third vehicle, template 0 at x 5, is left out of all three arrays.
TEST(CaptureSequence, ATotalBelowTheChildrenCapturesOnlyTheFirstOnes) {
  AuthoringRun a(R"({
    "totalVehicles": 2,
    "vehicles": [{"prefab": 2, "position": [0, 1, 0]}, {"prefab": 1, "position": [2.5, 1, 0]},
                 {"prefab": 0, "position": [5, 1, 0]}]
  })");
  ASSERT_TRUE(a.runUntilDone());
  EXPECT_EQ(a.asset->vehiclePrefabIndexArr, (std::vector<int32_t>{2, 1}));
  EXPECT_EQ(a.asset->vehiclePOSArr, (std::vector<Vec3>{{0, 1, 0}, {2.5f, 1, 0}}));
  EXPECT_EQ(a.asset->vehicleROTArr.size(), 2u);
}

TEST(CaptureSequence, NoPedestrianContainerLeavesThePedestrianFieldsAsTheyWere) {
  // Both starting values are tried, so a capture that always set the flag, or always cleared it,
  // would fail one round.
  for (bool had : {false, true}) {
    SCOPED_TRACE(had);
    LevelData before = DesignerAsset();
    before.hasCharactersInIt = had;
    AuthoringRun a(kVehiclesOnly, before);
    ASSERT_TRUE(a.runUntilDone());
    EXPECT_EQ(a.asset->hasCharactersInIt, had);
    EXPECT_EQ(a.asset->characterPrefabIndexArr, before.characterPrefabIndexArr);
    EXPECT_EQ(a.asset->characterPOSArr, before.characterPOSArr);
    EXPECT_EQ(a.asset->characterROTArr, before.characterROTArr);
    EXPECT_EQ(a.asset->characterWPArr, before.characterWPArr);
    // No barriers placed: the barrier arrays are emptied, not kept.
    EXPECT_TRUE(a.asset->hurdlePrefabIndexArr.empty());
    EXPECT_TRUE(a.asset->hurdleSCLArr.empty());
  }
}

// An empty list differs from a missing key: it still creates the container, and the container's
// presence decides whether the pedestrian fields are written. The stale pedestrian and its route
// must be gone afterwards.
TEST(CaptureSequence, AnEmptyPedestrianContainerStillMarksTheLevelAndEmptiesTheArrays) {
  AuthoringRun a(R"({"vehicles": [{"prefab": 0, "position": [0, 1, 0]}], "pedestrians": []})");
  ASSERT_TRUE(a.runUntilDone());
  EXPECT_TRUE(a.asset->hasCharactersInIt);
  EXPECT_TRUE(a.asset->characterPrefabIndexArr.empty());
  EXPECT_TRUE(a.asset->characterPOSArr.empty());
  EXPECT_TRUE(a.asset->characterWPArr.empty());
}

TEST(CaptureSequence, AnAssetAlreadyStoredIsLeftUntouched) {
  LevelData stored = DesignerAsset();
  stored.dataAlreadyStored = true;
  AuthoringRun a(kFullScene, stored);
  // Steps a fixed number of frames instead of calling runUntilDone, because a tool that leaves a
  // stored asset alone never reports itself finished and the wait would time out.
  a.run.step(120);
  // Compares the whole asset, layout and hand-set fields alike.
  EXPECT_EQ(*a.asset, stored);
  EXPECT_FALSE(a.tool->finished());
  EXPECT_FALSE(a.log.contains(kSaveCompletedLine));
}

TEST(CaptureSequence, ReadsOneVehicleOrBarrierPerWaitAndEndsOneFrameAfterTheLast) {
  // At 100 frames a second each 0.01 s wait is one frame.
  AuthoringRun a(kVehiclesOnly);
  // A second runner over the same world, with its own frame length. Only this one is stepped here;
  // mixing in a.run would upset the frame count that the test relies on.
  platform::HeadlessRunner run(a.world, 0.01);
  run.step();  // Start: the capture begins with its first wait
  // Still the stale layout: nothing is resized or cleared before the first wait is over.
  EXPECT_EQ(a.asset->vehiclePrefabIndexArr, DesignerAsset().vehiclePrefabIndexArr);
  run.step();  // first vehicle, the arrays sized to totalVehicles
  // The second 0 is only the filler from sizing the array, since the second vehicle has template
  // 1. Its position is likewise still zero, although it stands at x 2.5.
  EXPECT_EQ(a.asset->vehiclePrefabIndexArr, (std::vector<int32_t>{0, 0}));
  EXPECT_EQ(a.asset->vehiclePOSArr[1], (Vec3{0, 0, 0}));
  run.step();  // second vehicle
  EXPECT_EQ(a.asset->vehiclePrefabIndexArr, (std::vector<int32_t>{0, 1}));
  run.step();  // no barriers; then one more frame
  // The line must not come in the frame that finds no barriers, only in the next one, which is the
  // fifth step.
  EXPECT_FALSE(a.log.contains(kSaveCompletedLine));
  run.step();
  EXPECT_TRUE(a.log.contains(kSaveCompletedLine));
  // Without a pedestrian container there are no routes to wait for, so the tool finishes in the
  // same frame as it logs the line.
  EXPECT_TRUE(a.tool->finished());
}

TEST(CaptureSequence, RoutesAreCopiedOnlyAfterTwoTenthsOfASecond) {
  AuthoringRun a(kFullScene);
  // A copy of the starting routes, to show later that they have not been touched yet.
  const auto stale = DesignerAsset().characterWPArr;
  // The layout is in long before the routes are.
  ASSERT_TRUE(a.run.runUntil([&] { return a.log.contains(kSaveCompletedLine); }, 60));
  // The log line marks the end of the layout only; with pedestrians in the scene the tool still
  // has the routes to copy. Code that needs them must wait for finished() and not for the line.
  EXPECT_FALSE(a.tool->finished());
  // Stops just short of 0.2 seconds, where the stale routes must still be in place. Together with
  // the later check for at least 0.21 this closes in on the moment of the copy from both sides.
  ASSERT_TRUE(a.run.runUntil([&] { return a.world.time().time >= 0.19; }, 60));
  EXPECT_EQ(a.asset->characterWPArr, stale);
  // The pedestrians recorded their routes before their first frame.
  auto* first = a.level()->characters->child(0)->GetComponent<CharacterInfo>();
  // The pedestrian already holds its two points while the asset still has the old route, so the
  // delay lies in the copying and not in the recording.
  EXPECT_EQ(first->_waypointInfo.waypointsCount, 2);
  ASSERT_TRUE(a.runUntilDone());
  EXPECT_GE(a.world.time().time, 0.2 + 0.01);
  ASSERT_EQ(a.asset->characterWPArr.size(), 2u);
  // Exact equality is right here, unlike in expectNear: the asset takes the numbers the pedestrian
  // recorded, with no further arithmetic.
  EXPECT_EQ(a.asset->characterWPArr[0].waypointPOSArr, first->_waypointInfo.waypointPOSArr);
}

// A scene the capture cannot read is reported before anything is written.
struct BrokenScene {
  const char* name;
  const char* scene;
  // The full message: it is compared for equality with the tool's problem, so the child number and
  // the quoted name must match exactly.
  const char* problem;
  friend void PrintTo(const BrokenScene& c, std::ostream* os) { *os << c.name; }
};

class CaptureOfABrokenScene : public testing::TestWithParam<BrokenScene> {};

// A stopped capture has a problem and is not finished, which keeps it apart from a completed one
// and from one that left a stored asset alone.
TEST_P(CaptureOfABrokenScene, StopsWithTheChildNamedAndTheAssetUnchanged) {
  AuthoringRun a(GetParam().scene);
  // Has to come before the first step, because the fixture's log treats an unannounced error as a
  // test failure.
  a.log.expectError(GetParam().problem);
  ASSERT_TRUE(a.runUntilDone());
  EXPECT_EQ(a.tool->problem(), GetParam().problem);
  EXPECT_FALSE(a.tool->finished());
  // In BarrierAmongVehicles child 0 is a proper vehicle and only child 1 is wrong. The asset is
  // still unchanged, so the children are checked before the first one is stored.
  EXPECT_EQ(*a.asset, DesignerAsset());
  EXPECT_TRUE(a.log.contains(LogLevel::Error, GetParam().problem));
  EXPECT_FALSE(a.log.contains(kSaveCompletedLine));
}

// Each kind of child is tried in the wrong container, plus a total of 3 with one vehicle. The
// names become test name endings through the function at the end, so they must be unique.
INSTANTIATE_TEST_SUITE_P(
    Scenes, CaptureOfABrokenScene,
    testing::Values(
        BrokenScene{"BarrierAmongVehicles",
                    R"({"vehicles": [{"prefab": 0, "position": [0, 1, 0]},
                                     {"template": "RoadBarrier", "position": [0, 0, 5]}]})",
                    "vehiclesContainer child 1 \"RoadBarrier\" has no MovementScript"},
        BrokenScene{"FewerVehiclesThanTheTotal",
                    R"({"totalVehicles": 3, "vehicles": [{"prefab": 0, "position": [0, 1, 0]}]})",
                    "vehiclesContainer has 1 children, fewer than totalVehicles (3)"},
        BrokenScene{"VehicleAmongBarriers",
                    R"({"vehicles": [], "barriers": [{"template": "Van", "position": [0, 1, 0]}]})",
                    "hurldesParentObj child 0 \"Van\" has no HurdleInfo"},
        BrokenScene{"BarrierAmongPedestrians",
                    R"({"vehicles": [], "pedestrians": [{"prefab": 0, "position": [0, 0, 0]},
                        {"template": "TrafficCones", "position": [0, 0, 5]}]})",
                    "characters child 1 \"TrafficCones\" has no CharacterInfo"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CaptureSequence, ACaptureWithoutAnAssetSaysSo) {
  AuthoringRun a(kVehiclesOnly);
  a.log.expectError("no level asset to fill");
  // Clears the tool's own pointer before the first frame, when the capture has not started yet.
  // The fixture's asset member is a separate pointer and stays set.
  a.tool->lvlData.reset();
  // A few frames are enough, as the missing asset is reported when the capture starts.
  a.run.step(3);
  EXPECT_EQ(a.tool->problem(), "no level asset to fill");
}

}  // namespace
