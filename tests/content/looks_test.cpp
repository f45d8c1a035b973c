// The game's looks: every one is well formed, fills the size it is asked
// for in the frame the renderer documents, the six vehicle packs look
// different, and a name the game has no look for is an error.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <set>
#include <string>

#include "content/game_looks.h"
#include "content/look_names.h"
#include "content/pack_looks.h"
#include "content/vehicle_palettes.h"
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

// Where a mesh has parts, rounded to centimetres: its shape without paint.
std::set<std::array<int, 3>> shapeOf(const MeshData& m) {
  std::set<std::array<int, 3>> points;
  for (const auto& v : m.vertices)
    points.insert({static_cast<int>(std::lround(v.position.x * 100)),
                   static_cast<int>(std::lround(v.position.y * 100)),
                   static_cast<int>(std::lround(v.position.z * 100))});
  return points;
}

TEST(GameLooks, EveryPackIsShapedItsOwnWayNotOnlyPaintedSo) {
  for (const auto* packs : {ln::kCarPacks, ln::kVanPacks}) {
    std::vector<std::set<std::array<int, 3>>> shapes;
    for (int p = 0; p < ln::kVehiclePackCount; ++p)
      shapes.push_back(shapeOf(build(packs[p], {1.8f, 1.5f, 4.2f})));
    for (int a = 0; a < ln::kVehiclePackCount; ++a)
      for (int b = a + 1; b < ln::kVehiclePackCount; ++b) {
        // Points of either that the other lacks.
        size_t own = 0;
        for (const auto& pt : shapes[a]) own += shapes[b].count(pt) == 0;
        for (const auto& pt : shapes[b]) own += shapes[a].count(pt) == 0;
        // A fifth of the two outlines together is either's own: parts (signs,
        // bars, wings, fenders), not a stripe.
        EXPECT_GE(5 * own, shapes[a].size() + shapes[b].size()) << packs[a] << " and " << packs[b];
      }
  }
}

// Hue in degrees, saturation and value of a colour.
struct Hsv {
  float h, s, v;
};
Hsv hsv(platform::Color c) {
  const float mx = std::max({c.r, c.g, c.b}), mn = std::min({c.r, c.g, c.b}), d = mx - mn;
  float h = 0;
  if (d > 0) {
    if (mx == c.r)
      h = 60 * std::fmod((c.g - c.b) / d, 6.0f);
    else if (mx == c.g)
      h = 60 * ((c.b - c.r) / d + 2);
    else
      h = 60 * ((c.r - c.g) / d + 4);
  }
  return {h < 0 ? h + 360 : h, mx > 0 ? d / mx : 0, mx};
}

TEST(GameLooks, EachPacksColourMatchesItsName) {
  // 0 classic, 1 sports, 2 taxi, 3 retro, 4 police, 5 future.
  const Hsv taxi = hsv(content::VehiclePackColor(2));
  EXPECT_TRUE(taxi.h >= 40 && taxi.h <= 60 && taxi.s > 0.8f && taxi.v > 0.9f)
      << "a taxi is bright yellow, not olive: hue " << taxi.h << " value " << taxi.v;
  const Hsv police = hsv(content::VehiclePackColor(4));
  EXPECT_TRUE(police.h >= 200 && police.h <= 240) << "a police car is blue: hue " << police.h;
  for (platform::Color c : content::VehiclePalette(4)) {
    const Hsv p = hsv(c);
    EXPECT_TRUE(p.s < 0.15f || (p.h >= 195 && p.h <= 245))
        << "police cars are blue, black, white or grey: hue " << p.h;
  }
  for (platform::Color c : content::VehiclePalette(2)) {
    const Hsv p = hsv(c);
    EXPECT_TRUE(p.s < 0.15f || (p.h >= 15 && p.h <= 60)) << "taxis are yellow or black";
  }
  // Six packs, six colours a glance tells apart.
  for (int a = 0; a < 6; ++a)
    for (int b = a + 1; b < 6; ++b) {
      const platform::Color x = content::VehiclePackColor(a), y = content::VehiclePackColor(b);
      EXPECT_GT(std::abs(x.r - y.r) + std::abs(x.g - y.g) + std::abs(x.b - y.b), 0.4f) << a << b;
    }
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
