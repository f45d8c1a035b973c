// The level builder in the real puzzle scene: which asset it builds, what it
// places and hands over, and how it stops on an unusable asset.
#include <gtest/gtest.h>

#include "platform/files.h"
#include "platform/physics/physics.h"
#include "platform/ui.h"
#include "progress/save_data.h"
#include "puzzle/gameplay_handler.h"
#include "puzzle/level_functionality.h"
#include "puzzle_fixture.h"
#include "puzzle_world/level_data_json.h"
#include "puzzle_world/level_generation.h"
#include "puzzle_world/movement_script.h"
#include "puzzle_world/puzzle_tags.h"
#include "puzzle_world/waypoints.h"
#include "puzzle_world/waypoints1.h"

namespace {

using platform::GameObject;
using platform::LogLevel;
using platform::Vec3;
using puzzle_testing::PuzzleScene;
using puzzle_testing::TestLevel;

// Levels told apart by their number of vehicles.
LevelData levelWithCars(int cars, int env = 0) {
  // Car i stands in column i of row 0, facing +z, so the cars of one level have a column each.
  // Only the count differs between two such levels, which makes totalVehicles enough to tell which
  // asset was built.
  TestLevel t(env);
  for (int i = 0; i < cars; ++i) t.vehicle(lot_grid::kCar, i, 0, "+z");
  return t.data;
}

// ParkingLevel counts from 1 and asset indices from 0, so level 5 must build index 4. Once built,
// the loading screen is down and the level camera is on.
TEST(LevelBuilder, BuildsTheAssetOfParkingLevel) {
  PuzzleScene s;
  s.loadLevel(5, levelWithCars(4));
  ASSERT_TRUE(s.runUntilBuilt());
  EXPECT_EQ(s.builder()->levelNum, 4);
  EXPECT_EQ(s.level()->totalVehicles, 4);
  EXPECT_EQ(s.vehicles().size(), 4u);
  EXPECT_FALSE(s.controller()->LoadingScreen->activeSelf());
  EXPECT_TRUE(s.controller()->levelCam->activeSelf());
  EXPECT_FALSE(s.log.contains(LogLevel::Error, ""));
}

TEST(LevelBuilder, AChallengeBuildsItsAssetWhateverTheProgressSays) {
  PuzzleScene s;
  // Index 4 is what ParkingLevel 5 would pick. It gets four cars against the challenge's two, so
  // building the wrong asset shows in the vehicle count.
  s.assets->set(4, levelWithCars(4));
  s.loadChallenge(1, levelWithCars(2));
  // Written after loadChallenge but before any frame runs, so this value is in place when the
  // builder chooses its asset. Challenge 1 must still lead to index 150.
  SaveData::Instance(s.world)->ParkingLevel = 5;
  ASSERT_TRUE(s.runUntilBuilt());
  EXPECT_EQ(s.builder()->levelNum, 150);
  EXPECT_EQ(s.level()->totalVehicles, 2);
}

TEST(LevelBuilder, AnAuthoredCarOutAssetIsBuiltOutsideChallenges) {
  PuzzleScene s;
  s.assets->set(150, TestLevel().vehicle(lot_grid::kCarOut, 2, 2, "+z").carOut().data);
  s.loadLevel(5, levelWithCars(4));
  // Setting the index by hand must win over ParkingLevel 5, which would give index 4. One vehicle
  // at the end means asset 150 was built, four would mean asset 4.
  s.builder()->levelNum = 150;
  ASSERT_TRUE(s.runUntilBuilt());
  EXPECT_EQ(s.builder()->levelNum, 150);
  EXPECT_EQ(s.level()->totalVehicles, 1);
}

TEST(LevelBuilder, OnlyTheFirstLevelGetsTheTutorial) {
  for (int level : {1, 2}) {
    SCOPED_TRACE(level);
    // Each pass needs its own scene, since a tutorial object left over from level 1 would be found
    // again while checking level 2.
    PuzzleScene s;
    s.loadLevel(level, levelWithCars(3));
    // A stand-alone factory replaces the real tutorial, so the test can tell from the object's
    // name alone whether the builder spawned it.
    s.builder()->tutorialPrefab = {
        "Tutorial", [](platform::World& w) { return w.CreateObject("FirstLevelTutorial"); }};
    ASSERT_TRUE(s.runUntilBuilt());
    EXPECT_EQ(s.builder()->levelNum, level - 1);
    EXPECT_EQ(s.world.Find("FirstLevelTutorial") != nullptr, level == 1);
  }
}

TEST(LevelBuilder, SetsOneDirectionFlagFromEachPlacementAngle) {
  // On the largest lot, far enough apart that no turned car overlaps another.
  TestLevel t(2);
  // The "+z" facings here only fix the positions; the angles they give are replaced as a whole
  // below.
  t.vehicle(lot_grid::kCar, 0, 0, "+z").vehicle(lot_grid::kCar, 2, 2, "+z");
  t.vehicle(lot_grid::kCar, 4, 4, "+z").vehicle(lot_grid::kCar, 6, 6, "+z");
  t.vehicle(lot_grid::kCar, 2, 8, "+z");
  // One angle per vehicle, in placement order. -270 is the same turn as 90 and must give +x, which
  // shows that angles are compared modulo a full turn. 45 lies on no axis and must leave all four
  // flags off.
  t.data.vehicleROTArr = {{0, 0, 0}, {0, -270, 0}, {0, 180, 0}, {0, 45, 0}, {0, -90, 0}};
  PuzzleScene s;
  s.loadLevel(3, t.data);
  ASSERT_TRUE(s.runUntilBuilt());
  auto v = s.vehicles();
  ASSERT_EQ(v.size(), 5u);
  // Joins the name of every flag that is set, so a vehicle with two flags gives a longer string
  // such as "+x+z" and fails the comparison as well.
  auto flags = [](const MovementScript* m) {
    return std::string(m->forwardAlongPositiveX ? "+x" : "") +
           (m->forwardAlongNegativeX ? "-x" : "") + (m->forwardAlongPositiveZ ? "+z" : "") +
           (m->forwardAlongNegativeZ ? "-z" : "");
  };
  EXPECT_EQ(flags(v[0]), "+z");
  EXPECT_EQ(flags(v[1]), "+x");
  EXPECT_EQ(flags(v[2]), "-z");
  EXPECT_EQ(flags(v[3]), "");
  EXPECT_EQ(flags(v[4]), "-x");
  for (auto* m : v) {
    EXPECT_FALSE(m->isWaiting);
    // Each vehicle gets the four walls and the four route points of the kept variant. The route
    // points must also keep their sibling order, entry k being child k; for the walls only the
    // parent is checked.
    for (int k = 0; k < 4; ++k) {
      ASSERT_TRUE(m->parkingWalls[k]);
      ASSERT_TRUE(m->waypointsArr[k]);
      EXPECT_EQ(m->parkingWalls[k]->parent()->name, puzzle_tags::kParkingWalls);
      EXPECT_EQ(m->waypointsArr[k]->parent()->name, puzzle_tags::kLevelPath);
      EXPECT_EQ(m->waypointsArr[k]->siblingIndex(), k);
    }
  }
}

// The first two fields are what the level asks for, the last two which piece of the kept variant
// must then be showing.
struct Pieces {
  bool carOut, boss;
  bool bossPiece, carOutPiece;
};

TEST(LevelBuilder, KeepsOneVariantAndShowsThePieceTheLevelCallsFor) {
  // The last row sets both flags: the car-out piece wins and the boss piece stays hidden, so at
  // most one of them shows.
  const Pieces cases[] = {{false, false, false, false},
                          {false, true, true, false},
                          {true, false, false, true},
                          {true, true, false, true}};
  for (const auto& c : cases) {
    // The trace reads car-out first, then boss: "01" is the plain boss level.
    SCOPED_TRACE(std::to_string(c.carOut) + std::to_string(c.boss));
    // Environment 1 with variant 3. A variant other than 0 proves that the kept one was chosen by
    // envNum and is not just the first child.
    TestLevel t(1, 3);
    t.vehicle(lot_grid::kCar, 0, 0, "+z");
    t.data.isCarOutLevel = c.carOut;
    t.data.isBossLevel = c.boss;
    PuzzleScene s;
    // The car-out cases are loaded as a challenge, the others as regular level 2.
    if (c.carOut) {
      s.loadChallenge(2, t.data);
    } else {
      s.loadLevel(2, t.data);
    }
    ASSERT_TRUE(s.runUntilBuilt());
    s.run.step();
    GameObject* env = s.level()->envGO.get();
    ASSERT_TRUE(env);
    EXPECT_EQ(env->name, "Environment1");
    // Children 0 to 2 and 4 to 9 are gone, so the kept variant 3 is first,
    // and child 10 (the surroundings) is left as it was.
    ASSERT_EQ(env->childCount(), 2u);
    GameObject* kept = env->child(0);
    EXPECT_EQ(kept->name, "Variant3");
    EXPECT_TRUE(kept->activeSelf());
    EXPECT_EQ(env->child(1)->name, "Surroundings");
    EXPECT_TRUE(env->child(1)->activeSelf());
    // Within a variant, child 0 is the boss piece and child 1 the car-out piece.
    EXPECT_EQ(kept->child(0)->activeSelf(), c.bossPiece);
    EXPECT_EQ(kept->child(1)->activeSelf(), c.carOutPiece);
  }
}

TEST(LevelBuilder, GivesEachPedestrianItsRouteObjects) {
  TestLevel t;
  t.vehicle(lot_grid::kCar, 0, 0, "+z");
  // Kinds 0 and 1 carry different walker components, Waypoints and Waypoints1, so both ways of
  // filling a route are covered, with three and two points.
  t.pedestrian(0, {{3, 1}, {3, 4}, {4, 4}}).pedestrian(1, {{1, 5}, {1, 7}});
  PuzzleScene s;
  s.loadLevel(4, t.data);
  ASSERT_TRUE(s.runUntilBuilt());
  GameObject* container = s.world.Find("Characters");
  ASSERT_EQ(container->childCount(), 2u);
  // Each pedestrian is a parent object holding the walking body as child 0 and the route as child
  // 1. The route points are thus not children of the body and do not move along with it.
  GameObject* first = container->child(0);
  auto* walker = first->child(0)->GetComponent<Waypoints>();
  ASSERT_TRUE(walker);
  ASSERT_EQ(walker->waypoints.size(), 3u);
  GameObject* route = first->child(1);
  ASSERT_EQ(route->childCount(), 3u);
  for (int e = 0; e < 3; ++e) {
    EXPECT_EQ(route->child(e)->name, "WP" + std::to_string(e));
    // The walker must refer to the route objects themselves, in route order; equal positions alone
    // would not be enough.
    EXPECT_EQ(walker->waypoints[e].get(), route->child(e));
    const Vec3 want = t.data.characterWPArr[0].waypointPOSArr[e];
    EXPECT_NEAR(glm::distance(route->child(e)->transform().position(), want), 0, 1e-4f);
  }
  auto* walker1 = container->child(1)->child(0)->GetComponent<Waypoints1>();
  ASSERT_TRUE(walker1);
  EXPECT_EQ(walker1->waypoints.size(), 2u);
  EXPECT_EQ(s.level()->characters.get(), container);
}

TEST(LevelBuilder, HandsThePedestrianContainerOnlyToLevelsWithPedestrians) {
  PuzzleScene s;
  s.loadLevel(2, levelWithCars(1));
  ASSERT_TRUE(s.runUntilBuilt());
  // The reference on the level state stays empty here, so code reading it has to expect null on
  // levels without pedestrians.
  EXPECT_FALSE(s.level()->characters);
}

TEST(LevelBuilder, ShowsTheMovesCounterOnBossLevelsOnly) {
  for (bool boss : {false, true}) {
    PuzzleScene s;
    TestLevel t;
    t.vehicle(lot_grid::kCar, 0, 0, "+z");
    if (boss) t.boss(7);
    s.loadLevel(11, t.data);
    ASSERT_TRUE(s.runUntilBuilt());
    // The counter that is switched on and off is the parent of the text, not the text object
    // itself.
    GameObject* counter = s.controller()->movesText->gameObject().parent();
    EXPECT_EQ(counter->activeSelf(), boss);
    EXPECT_EQ(s.level()->isBossLevel, boss);
    if (boss) {
      // The move budget must reach both the level state, as a number, and the label the player
      // sees.
      EXPECT_EQ(s.level()->totalMoves, 7);
      EXPECT_EQ(s.controller()->movesText->text, "7");
    }
  }
}

TEST(LevelBuilder, TakesItsTimeWithPhysicsOffAndOpensInputLast) {
  PuzzleScene s;
  s.loadLevel(2, levelWithCars(5));
  const double start = s.world.time().unscaledTime;
  bool physicsWasOff = false;
  int vehiclesWhenOpened = -1;
  // The controller may not exist yet in the first frames, hence the null check before its flag is
  // read.
  while (!s.controller() || !s.controller()->swipingEnabled) {
    s.run.step();
    // Physics being off counts only while the builder is enabled, so that the observation belongs
    // to the build itself.
    if (s.builder() && s.builder()->isActiveAndEnabled() &&
        !platform::Physics::AutoSimulation(s.world))
      physicsWasOff = true;
    // Ends the test if input never opens; without this limit the loop would run forever.
    ASSERT_LT(s.world.time().unscaledTime - start, 3.0);
  }
  // Counted before any further step, so all five vehicles must already stand when input opens.
  vehiclesWhenOpened = static_cast<int>(s.vehicles().size());
  const double took = s.world.time().unscaledTime - start;
  // 0.1 s for the controller's start, then 0.4 s plus 0.01 s per vehicle,
  // each wait rounded up to whole frames of 1/60 s.
  EXPECT_GE(took, 0.1 + 0.4 + 5 * 0.01);
  // With five vehicles the range is 0.55 s to about 0.72 s, the ten spare frames being the
  // allowance for rounding.
  EXPECT_LE(took, 0.1 + 0.4 + 5 * 0.01 + 10 / 60.0);
  EXPECT_TRUE(physicsWasOff);
  EXPECT_TRUE(platform::Physics::AutoSimulation(s.world));
  EXPECT_EQ(vehiclesWhenOpened, 5);
  // The builder's own object goes 3.5 s later.
  GameObject* builderObject = s.world.Find("LevelGenerator");
  ASSERT_TRUE(builderObject);
  // The two steps bracket the 3.5 s: the object must still exist after 3.4 s and be gone after 3.6
  // s.
  s.run.stepSeconds(3.4);
  EXPECT_TRUE(s.world.Find("LevelGenerator"));
  s.run.stepSeconds(0.2);
  EXPECT_FALSE(s.world.Find("LevelGenerator"));
}

// ---------------------------------------------------------------- unusable assets

void expectStoppedCleanly(PuzzleScene& s, const std::string& fragment) {
  s.log.expectError("level not built: ");
  // A good two-car level opens input after about 0.52 s, so after 1.5 s closed input means that
  // the build stopped, not that it is still under way.
  s.run.stepSeconds(1.5);
  GameplayHandler* gh = s.controller();
  ASSERT_TRUE(gh);
  EXPECT_FALSE(gh->swipingEnabled);
  EXPECT_TRUE(gh->LoadingScreen->activeSelf());
  GameObject* message = gh->LoadingScreen->findChild(kLoadingErrorLabel);
  ASSERT_TRUE(message);
  EXPECT_TRUE(message->activeSelf());
  EXPECT_EQ(message->GetComponent<platform::Text>()->text, kLevelLoadFailedMessage);
  EXPECT_TRUE(s.log.contains(LogLevel::Error, fragment)) << fragment;
  // The build runs with physics off, so a stopped build must leave it switched on again.
  EXPECT_TRUE(platform::Physics::AutoSimulation(s.world));
  EXPECT_EQ(s.level()->totalVehicles, 0);
}

// One way to spoil a good asset: `what` becomes the test's name, `mutate` changes the asset in
// place, and `fragment` must appear in the logged error.
struct Malformed {
  const char* what;
  void (*mutate)(LevelData&);
  const char* fragment;
};

// Each entry changes a fresh two-car level loaded as level 3, which is why the messages name index
// 2, level_002.json.
const Malformed kMalformed[] = {
    {"vehicle template", [](LevelData& d) { d.vehiclePrefabIndexArr[1] = 7; },
     "level_002.json: field \"vehiclePrefabIndexArr[1]\": template index 7"},
    {"barrier template",
     [](LevelData& d) {
       // All four barrier arrays get one entry, so their lengths agree and the template index is
       // the only thing left to refuse.
       d.hurdlePrefabIndexArr = {-1};
       d.hurdlePOSArr = {{0, 0, 0}};
       d.hurdleROTArr = {{0, 0, 0}};
       d.hurdleSCLArr = {{1, 1, 1}};
     },
     "field \"hurdlePrefabIndexArr[0]\": template index -1"},
    {"environment template", [](LevelData& d) { d.envPatchIndex = 99; },
     "field \"envPatchIndex\": 99"},
    {"environment variant", [](LevelData& d) { d.envNum = 10; }, "field \"envNum\": 10"},
    {"pedestrian without route",
     [](LevelData& d) {
       // The pedestrian has a template, a position and an angle, while characterWPArr stays empty.
       d.characterPrefabIndexArr = {1};
       d.characterPOSArr = {{0, 0, 0}};
       d.characterROTArr = {{0, 0, 0}};
     },
     "field \"characterWPArr\": no route for pedestrian 0"},
    // Contents without limits: once built as they stood.
    {"overlapping vehicles", [](LevelData& d) { d.vehiclePOSArr[1] = d.vehiclePOSArr[0] + 1.0f; },
     "level_002.json: field \"vehiclePOSArr[1]\": vehicle 1 overlaps vehicle 0"},
    {"vehicle on a barrier",
     [](LevelData& d) {
       // The barrier is placed relative to vehicle 1, 1.5 m ahead of its centre along z, so it
       // lies under that car wherever the grid puts it.
       d.hurdlePrefabIndexArr = {0};
       d.hurdlePOSArr = {d.vehiclePOSArr[1] + platform::Vec3{0, -1, 1.5f}};
       d.hurdleROTArr = {{0, 0, 0}};
       d.hurdleSCLArr = {{1, 1, 1}};
     },
     "field \"vehiclePOSArr[1]\": vehicle 1 stands on barrier 0 (hurdlePOSArr[0])"},
    {"more vehicles than the lot holds",
     [](LevelData& d) {
       // All 5000 vehicles share one spot and so overlap too, yet the error must be about the
       // number: the count is reported ahead of the overlaps.
       d.vehiclePrefabIndexArr.assign(5000, lot_grid::kCar);
       d.vehiclePOSArr.assign(5000, {0, 1, 0});
       d.vehicleROTArr.assign(5000, {0, 0, 0});
     },
     "field \"vehiclePrefabIndexArr\": 5000 vehicles, more than the 24 the lot of environment 0 "
     "holds"},
};

class UnusableAsset : public testing::TestWithParam<Malformed> {};

TEST_P(UnusableAsset, StopsTheBuildWithTheLoadingScreenUp) {
  PuzzleScene s;
  LevelData d = levelWithCars(2);
  GetParam().mutate(d);
  s.loadLevel(3, d);
  expectStoppedCleanly(s, GetParam().fragment);
}

INSTANTIATE_TEST_SUITE_P(Cases, UnusableAsset, testing::ValuesIn(kMalformed), [](const auto& info) {
  std::string name = info.param.what;
  // GoogleTest accepts only letters, digits and underscores in a parameter name, so "vehicle
  // template" becomes "vehicle_template". Only spaces are replaced, so `what` must hold no other
  // punctuation and be unique in the table.
  for (char& c : name)
    if (c == ' ') c = '_';
  return name;
});

TEST(LevelBuilder, StopsOnAMissingOrMalformedAssetFile) {
  PuzzleScene s;
  // Files in a folder: index 0 fine, index 2 (level 3) with a broken field.
  auto files = std::make_shared<LevelAssetList>(s.dir.path());
  ASSERT_TRUE(platform::WriteFileAtomically(files->PathOf(0),
                                            LevelDataToJsonText(puzzle_testing::PlainLevel())));
  // Readable JSON with a value the field does not accept, so the error must name both the file and
  // the field.
  ASSERT_TRUE(platform::WriteFileAtomically(files->PathOf(2), "{\"dataAlreadyStored\": 3}"));
  s.world.setShared(files);
  s.loadLevel(3, levelWithCars(1));
  // loadLevel put its asset in the in-memory list; this scene reads the folder.
  expectStoppedCleanly(s, files->PathOf(2) + ": field \"dataAlreadyStored\"");
  PuzzleScene missing;
  auto empty = std::make_shared<LevelAssetList>(missing.dir.path());
  ASSERT_TRUE(platform::WriteFileAtomically(empty->PathOf(0),
                                            LevelDataToJsonText(puzzle_testing::PlainLevel())));
  missing.world.setShared(empty);
  // Level 40 means index 39, and this folder holds only index 0. The error must give the full path
  // of the absent file.
  missing.loadLevel(40, levelWithCars(1));
  expectStoppedCleanly(missing, empty->PathOf(39) + ": missing or unreadable");
}

TEST(LevelBuilder, StopsWhenTheLotHasNoExitRoute) {
  PuzzleScene s;
  s.loadLevel(2, levelWithCars(1));
  // An environment whose variant lacks "LEVEL PATH".
  s.builder()->patchPrefabsArr[0] = {"Bare", [](platform::World& w) {
                                       GameObject* root = w.CreateObject("Bare");
                                       // Ten variants, each with four walls, as the builder
                                       // expects of an environment. The exit route is then the
                                       // only part lacking, and the error can come from nothing
                                       // else.
                                       for (int i = 0; i < 10; ++i) {
                                         GameObject* v = w.CreateObject("V", root);
                                         GameObject* walls =
                                             w.CreateObject(puzzle_tags::kParkingWalls, v);
                                         for (int k = 0; k < 4; ++k) w.CreateObject("W", walls);
                                         v->SetActive(false);
                                       }
                                       return root;
                                     }};
  expectStoppedCleanly(s, "no active scene object \"LEVEL PATH\"");
}

}  // namespace
