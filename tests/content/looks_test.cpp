// The game's looks: every one is well formed, fills the size it is asked
// for in the frame the renderer documents, the six vehicle packs look
// different, and a name the game has no look for is an error.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>

#include "content/game_looks.h"
#include "content/look_names.h"
#include "platform/mesh/mesh_builder.h"
#include "platform/mesh/mesh_library.h"
#include "platform/world.h"
#include "support/log_capture.h"
#include "support/mesh_checks.h"

using platform::MeshData;
using platform::MeshShadow;
using platform::Vec3;
namespace ln = look_names;

namespace {

// The game's looks in a library of their own.
const platform::MeshLibrary& gameLibrary() {
  // The lambda runs on the first call and fills the library once; later calls return the same
  // object. It is handed out as const, so no test can change what the others see.
  static const platform::MeshLibrary library = [] {
    platform::MeshLibrary l;
    content::RegisterGameLooks(l);
    return l;
  }();
  return library;
}

// The result of look() is dereferenced straight away, so the name must be one that
// RegisterGameLooks registers. Unknown names are tested through content::Look instead.
MeshData build(const std::string& look, Vec3 size) {
  const auto& library = gameLibrary();
  return platform::BuildMesh(*library.look(library.find(look)), size);
}

// How a kind sits in its size: centred on its object, or flat at y 0.
enum class Frame { Centred, Flat };

// fill stands last and has a default so that a row may leave it out: {name, size, frame} asks for
// 0.9, and a fourth value such as 0.85f loosens the demand for that row.
struct Case {
  std::string look;
  Vec3 size;
  Frame frame;
  // Share of each extent the mesh must at least fill.
  float fill = 0.9f;
};

std::vector<Case> allCases() {
  std::vector<Case> cases;
  // All three arrays are built in the same box, 4.4 long, so vans and buses have to fit a car's
  // size too.
  for (const auto* packs : {ln::kCarPacks, ln::kVanPacks, ln::kBusPacks})
    for (int p = 0; p < ln::kVehiclePackCount; ++p)
      cases.push_back({packs[p], {1.9f, 1.5f, 4.4f}, Frame::Centred});
  // A bus at length 11 has three axles where one at length 7 has two, so this row checks the fit
  // of the longer layout as well.
  cases.push_back({ln::kBusPacks[0], {2.5f, 3.0f, 11.0f}, Frame::Centred});
  for (const char* v : {ln::kGranny, ln::kWalker})
    cases.push_back({v, {0.6f, 1.7f, 0.4f}, Frame::Centred, 0.85f});
  cases.push_back({ln::kCone, {0.5f, 0.75f, 0.5f}, Frame::Centred});
  for (const char* v : {ln::kBarrier, ln::kBarrierBlock})
    cases.push_back({v, {2.0f, 1.1f, 0.5f}, Frame::Centred, 0.85f});
  cases.push_back({ln::kGate, {5.0f, 1.3f, 0.4f}, Frame::Centred});
  // The frame decides where the mesh is expected in y: these lie at 0, while a Centred look of
  // height 1 would span -0.5 to 0.5.
  for (const char* v : {ln::kAsphalt, ln::kParkingBays, ln::kRoad, ln::kGrass})
    cases.push_back({v, {20, 1, 30}, Frame::Flat});
  for (const char* v : {ln::kKerb, ln::kWall})
    cases.push_back({v, {0.4f, 0.3f, 12}, Frame::Centred});
  return cases;
}

TEST(GameLooks, EveryLookIsWellFormedAndFillsItsSizeInItsFrame) {
  for (const Case& c : allCases()) {
    SCOPED_TRACE(c.look);
    testing_support::ExpectMeshFillsBox(build(c.look, c.size), c.size, c.frame == Frame::Flat,
                                        c.fill);
  }
}

TEST(GameLooks, SixPacksGiveSixDifferentVehiclesAndUnknownNamesAnErrorAndNoMesh) {
  // Each pack is flattened to seven floats per vertex, position and then colour, so two packs with
  // the same shape but other paint still count as different. Equal signatures collapse in the set,
  // and its size then falls below 6.
  std::set<std::vector<float>> looks;
  for (int p = 0; p < ln::kVehiclePackCount; ++p) {
    MeshData m = build(ln::kCarPacks[p], {1.8f, 1.5f, 4.2f});
    std::vector<float> signature;
    for (const auto& v : m.vertices)
      signature.insert(signature.end(), {v.position.x, v.position.y, v.position.z, v.color.r,
                                         v.color.g, v.color.b, v.color.a});
    looks.insert(signature);
  }
  EXPECT_EQ(looks.size(), 6u);
  // The capture starts before the world exists and is read after both Look calls. The count of
  // exactly one error therefore also proves that the known name logged none.
  testing_support::LogCapture log;
  platform::World world;
  const platform::MeshHandle sport = content::Look(world, ln::kCarPacks[1]);
  EXPECT_TRUE(sport.valid());
  EXPECT_TRUE(platform::MeshLibrary::of(world).lookup(ln::kBusPacks[5]).has_value())
      << "the first look asked for registers them all";
  EXPECT_FALSE(content::Look(world, "car_pack6").valid());
  EXPECT_EQ(log.count(platform::LogLevel::Error), 1);
  // The escaped quotes are part of the match: the message has to show the name in quotation marks.
  EXPECT_TRUE(log.contains(platform::LogLevel::Error, "\"car_pack6\""));
}

TEST(GameLooks, PeopleAreShadowedByBlobsAndTheLotsSurfacesAreGround) {
  const auto& library = gameLibrary();
  // The shadow kind is read from the look itself, so no mesh or size is needed here.
  auto shadowOf = [&](const char* look) { return library.look(library.find(look))->shadow; };
  for (const char* v : {ln::kGranny, ln::kWalker}) EXPECT_EQ(shadowOf(v), MeshShadow::Blob) << v;
  for (const char* v : {ln::kAsphalt, ln::kParkingBays, ln::kRoad, ln::kGrass})
    EXPECT_EQ(shadowOf(v), MeshShadow::Ground) << v;
  for (const char* v : {ln::kCarPacks[0], ln::kCone, ln::kBarrier, ln::kGate, ln::kKerb, ln::kWall})
    EXPECT_EQ(shadowOf(v), MeshShadow::Casts) << v;
}

TEST(GameLooks, VehiclesHaveWheelsLampsAndPaintTheMaterialTints) {
  // The height is 1.5 and the car is centred, so the bottom of its box is at y = -1.5 / 2 = -0.75,
  // the value the last check expects.
  MeshData m = build(ln::kCarPacks[0], {1.8f, 1.5f, 4.2f});
  int glowing = 0, painted = 0, fixed = 0;
  for (const auto& v : m.vertices) {
    // Alpha marks what a vertex belongs to and is compared exactly; a vertex with some other value
    // lands in none of the three counts.
    if (v.color.a == platform::Paint::kGlowTint)
      ++glowing;
    else if (v.color.a == 1)
      ++painted;
    else if (v.color.a == 0)
      ++fixed;
  }
  EXPECT_GT(glowing, 0) << "head and tail lamps";
  EXPECT_GT(painted, 0) << "body paint";
  EXPECT_GT(fixed, 0) << "glass and tyres";
  // Wheels touch the bottom of the box the car fills.
  EXPECT_NEAR(m.bounds().min.y, -0.75f, 1e-4f);
}

TEST(GameLooks, ASizeOfZeroStillGivesASmallSolid) {
  for (const char* look : {ln::kCarPacks[0], ln::kWalker, ln::kAsphalt, ln::kKerb}) {
    SCOPED_TRACE(look);
    // With no extent to work from, a normal made by dividing by a zero length would be NaN or
    // infinite, which the isfinite check below catches.
    MeshData m = build(look, {0, 0, 0});
    EXPECT_GT(m.triangleCount(), 0u);
    EXPECT_GT(m.bounds().size().x, 0);
    for (const auto& v : m.vertices) EXPECT_TRUE(std::isfinite(v.normal.x));
  }
}

TEST(GameLooks, ABusesLongBodyRestsOnAThirdAxle) {
  auto wheelsTouching = [](const MeshData& m) {
    // Tread vertices at the ground, one ring per wheel: count distinct (x, z) spots.
    std::set<std::pair<long, long>> spots;
    // The limit -1.5 is half of the height 3 that both calls build with, so another height would
    // need another limit. Alpha 0 leaves out painted and glowing vertices. Rounding to whole units
    // merges the near vertices of one wheel: x of 0.9 and 1.1 both give 1.
    for (const auto& v : m.vertices)
      if (v.position.y < -1.5f + 1e-3f && v.color.a == 0)
        spots.insert({std::lround(v.position.x), std::lround(v.position.z)});
    return spots.size();
  };
  // Two wheels per axle: two axles at length 7 give 4 spots, three at length 11 give 6.
  EXPECT_EQ(wheelsTouching(build(ln::kBusPacks[0], {2.5f, 3, 7})), 4u);
  EXPECT_EQ(wheelsTouching(build(ln::kBusPacks[0], {2.5f, 3, 11})), 6u);
}

}  // namespace
