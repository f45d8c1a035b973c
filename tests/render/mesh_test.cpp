// Procedural meshes: every kind and variant is well formed, fills the size
// it is asked for in the frame the renderer documents, faces outwards, and
// the six vehicle packs look different.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>

#include "platform/render/mesh_builder.h"
#include "platform/render/procedural_mesh.h"
#include "platform/render/vehicle_meshes.h"
#include "platform/render_variants.h"

using platform::MeshData;
using platform::MeshKind;
using platform::Vec3;
namespace rv = platform::render_variants;

namespace {

// How a kind sits in its size: centred on its object, or flat at y 0.
enum class Frame { Centred, Flat };

// One mesh to build and the box it is judged against. The default fill of 0.9 is loosened per case
// for shapes that leave more of their box empty.
struct Case {
  MeshKind kind;
  std::string variant;
  Vec3 size;
  Frame frame;
  // Share of each extent the mesh must at least fill.
  float fill = 0.9f;
};

// Labels a failing case by the kind's enum number and its variant; an empty variant leaves the
// label ending in the slash.
std::string nameOf(const Case& c) {
  return std::to_string(static_cast<int>(c.kind)) + "/" + c.variant;
}

// Vehicles are built in every pack at one shared size, then come single cases for other sizes and
// kinds. A new kind or variant is covered here once it has a row.
std::vector<Case> allCases() {
  std::vector<Case> cases;
  for (MeshKind k : {MeshKind::Car, MeshKind::Van, MeshKind::Bus})
    for (const char* pack : rv::kVehiclePacks)
      cases.push_back({k, pack, {1.9f, 1.5f, 4.4f}, Frame::Centred});
  // The loop above gives buses a length of just 4.4 m. This one is 11 m, the length at which the
  // axle test below expects six wheels instead of four.
  cases.push_back({MeshKind::Bus, "pack0", {2.5f, 3.0f, 11.0f}, Frame::Centred});
  // An unknown pack name must still give a complete car rather than an empty mesh.
  cases.push_back({MeshKind::Car, "no-such-pack", {1.8f, 1.4f, 4.0f}, Frame::Centred});
  // People fill their box less tightly: at 0.85 a 1.7 m figure must span at least 1.445 m of
  // height and 0.51 m of its 0.6 m width.
  for (const char* v : {"", rv::kPersonGranny, rv::kPersonWalker})
    cases.push_back({MeshKind::Person, v, {0.6f, 1.7f, 0.4f}, Frame::Centred, 0.85f});
  cases.push_back({MeshKind::Cone, "", {0.5f, 0.75f, 0.5f}, Frame::Centred});
  for (const char* v : {"", rv::kBarrierStriped, rv::kBarrierBlock})
    cases.push_back({MeshKind::Barrier, v, {2.0f, 1.1f, 0.5f}, Frame::Centred, 0.85f});
  cases.push_back({MeshKind::Gate, "", {5.0f, 1.3f, 0.4f}, Frame::Centred});
  // The height of 1 is not measured for a flat mesh; its y range is held to fixed limits around 0
  // instead.
  for (const char* v :
       {"", rv::kPlaneAsphalt, rv::kPlaneParkingBays, rv::kPlaneRoad, rv::kPlaneGrass})
    cases.push_back({MeshKind::Plane, v, {20, 1, 30}, Frame::Flat});
  for (const char* v : {"", rv::kBoxKerb, rv::kBoxWall})
    cases.push_back({MeshKind::Box, v, {0.4f, 0.3f, 12}, Frame::Centred});
  // Three unequal sides, so a builder that swaps two axes breaks the bounds.
  cases.push_back({MeshKind::Sphere, "", {1, 2, 3}, Frame::Centred});
  cases.push_back({MeshKind::Cylinder, "", {1, 2, 1}, Frame::Centred});
  cases.push_back({MeshKind::Custom, "", {1, 1, 1}, Frame::Centred});
  return cases;
}

// Slack for the outer limits alone, not for the fill: a car 1.9 m wide may reach x = 0.961, but
// must still span at least 1.71 m.
constexpr float kTolerance = 0.011f;  // metres

TEST(ProceduralMesh, EveryKindIsWellFormedAndFillsItsSizeInItsFrame) {
  for (const Case& c : allCases()) {
    SCOPED_TRACE(nameOf(c));
    MeshData m = platform::BuildProceduralMesh(c.kind, c.variant, c.size);
    // An ASSERT leaves the whole test, so a malformed mesh also stops the cases after it. The
    // EXPECTs on the bounds let the remaining cases run.
    ASSERT_FALSE(m.vertices.empty());
    ASSERT_EQ(m.indices.size() % 3, 0u);
    for (uint32_t i : m.indices) ASSERT_LT(i, m.vertices.size());
    for (const auto& v : m.vertices) {
      // A NaN length fails this too, since no comparison with NaN holds, so a normal made from a
      // degenerate face is caught here.
      ASSERT_NEAR(glm::length(v.normal), 1.0f, 1e-3f);
      ASSERT_NEAR(glm::length(v.outlineNormal), 1.0f, 1e-3f);
    }
    // The limits on both sides stop the mesh from growing or sliding out of its box, and the fill
    // checks stop it from shrinking. For the 5 m gate the x extent must lie between 4.5 and 5.022.
    const platform::Bounds b = m.bounds();
    const Vec3 half = c.size / 2.0f;
    EXPECT_GE(b.min.x, -half.x - kTolerance);
    EXPECT_LE(b.max.x, half.x + kTolerance);
    EXPECT_GE(b.min.z, -half.z - kTolerance);
    EXPECT_LE(b.max.z, half.z + kTolerance);
    switch (c.frame) {
      case Frame::Centred:
        EXPECT_GE(b.min.y, -half.y - kTolerance);
        EXPECT_LE(b.max.y, half.y + kTolerance);
        EXPECT_GE(b.size().y, c.fill * c.size.y);
        break;
      case Frame::Flat:
        EXPECT_GE(b.min.y, -kTolerance);
        EXPECT_LE(b.max.y, 0.02f);
        break;
    }
    EXPECT_GE(b.size().x, c.fill * c.size.x);
    EXPECT_GE(b.size().z, c.fill * c.size.z);
  }
}

// Faces of closed round and square solids point away from their centre, and
// their shading normals agree with their winding.
TEST(ProceduralMesh, SolidsWindCounterClockwiseAboutOutwardNormals) {
  // These solids are convex and centred on the origin, so the vector from the origin to a
  // triangle's centroid serves as the outward direction. The method would not hold for a concave
  // mesh such as a car.
  for (MeshKind k : {MeshKind::Box, MeshKind::Sphere, MeshKind::Cylinder}) {
    SCOPED_TRACE(static_cast<int>(k));
    MeshData m = platform::BuildProceduralMesh(k, "", {2, 3, 4});
    for (size_t t = 0; t < m.indices.size(); t += 3) {
      const auto& a = m.vertices[m.indices[t]];
      const auto& b = m.vertices[m.indices[t + 1]];
      const auto& c = m.vertices[m.indices[t + 2]];
      // The cross product of two edges points to the side from which the corners run
      // counter-clockwise, and its length is twice the triangle's area.
      Vec3 n = glm::cross(b.position - a.position, c.position - a.position);
      // A triangle without area has no direction; its dot products would be about 0 and fail the
      // strict comparisons below.
      if (glm::length(n) < 1e-8f) continue;  // the pole's slivers
      const Vec3 centroid = (a.position + b.position + c.position) / 3.0f;
      EXPECT_GT(glm::dot(n, centroid), 0) << "triangle " << t / 3;
      // The three vertex normals are summed because on the round solids each of them leans away
      // from the face's own normal.
      EXPECT_GT(glm::dot(n, a.normal + b.normal + c.normal), 0) << "triangle " << t / 3;
    }
  }
}

// A cube of side 2 has its corners at ±1 on each axis, so the sign of a position gives the
// diagonal directly. The corner (1, -1, 1) expects about (0.577, -0.577, 0.577); a plain face
// normal would be 0.92 away and fail.
TEST(ProceduralMesh, OutlineNormalsAverageTheFacesMeetingAtACorner) {
  MeshData m = platform::BuildProceduralMesh(MeshKind::Box, "", {2, 2, 2});
  for (const auto& v : m.vertices) {
    // Every corner of a cube is shared by three faces: the diagonal.
    const Vec3 expected = glm::normalize(glm::sign(v.position));
    EXPECT_NEAR(glm::distance(v.outlineNormal, expected), 0, 1e-4f);
  }
}

// Each car is flattened into one list of numbers and put into a set, where identical cars collapse
// into one entry. The set's size is thus the number of different looks.
TEST(ProceduralMesh, SixPacksGiveSixDifferentVehiclesAndUnknownNamesTheClassic) {
  std::set<std::vector<float>> looks;
  for (int p = 0; p < rv::kVehiclePackCount; ++p) {
    // The cast ties the order of the name table to the order of the enum; reordering one without
    // the other fails here.
    EXPECT_EQ(platform::VehiclePackFromVariant(rv::kVehiclePacks[p]),
              static_cast<platform::VehiclePack>(p));
    MeshData m =
        platform::BuildProceduralMesh(MeshKind::Car, rv::kVehiclePacks[p], {1.8f, 1.5f, 4.2f});
    // Seven floats per vertex, position and colour, compared exactly. Normals and indices are left
    // out, so packs must differ in shape or paint to count as different.
    std::vector<float> signature;
    for (const auto& v : m.vertices)
      signature.insert(signature.end(), {v.position.x, v.position.y, v.position.z, v.color.r,
                                         v.color.g, v.color.b, v.color.a});
    looks.insert(signature);
  }
  // The literal six, rather than kVehiclePackCount, makes a change in the number of packs show up
  // here.
  EXPECT_EQ(looks.size(), 6u);
  EXPECT_EQ(platform::VehiclePackFromVariant(""), platform::VehiclePack::Classic);
  EXPECT_EQ(platform::VehiclePackFromVariant("pack6"), platform::VehiclePack::Classic);
}

// Vertex alpha tells the parts apart: kGlowTint for lamps, 1 for paint and 0 for parts with a
// fixed colour. The comparisons are exact, so a builder has to store these very values; a vertex
// with another alpha is not counted.
TEST(ProceduralMesh, VehiclesHaveWheelsLampsAndPaintTheMaterialTints) {
  MeshData m = platform::BuildProceduralMesh(MeshKind::Car, "pack0", {1.8f, 1.5f, 4.2f});
  int glowing = 0, painted = 0, fixed = 0;
  for (const auto& v : m.vertices) {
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

// Normalising a vector of length zero gives NaN, which is what a box without extent would lead to.
// The builder therefore has to widen a zero size before it works out normals.
TEST(ProceduralMesh, ASizeOfZeroStillGivesASmallSolid) {
  for (MeshKind k : {MeshKind::Box, MeshKind::Car, MeshKind::Person, MeshKind::Plane}) {
    MeshData m = platform::BuildProceduralMesh(k, "", {0, 0, 0});
    EXPECT_GT(m.triangleCount(), 0u);
    EXPECT_GT(m.bounds().size().x, 0);
    for (const auto& v : m.vertices) EXPECT_TRUE(std::isfinite(v.normal.x));
  }
}

// Sizes that differ by less than a millimetre share a key: 1.8 and 1.8001 are 0.1 mm apart and
// match, while 1.81 is 10 mm away and does not. Kind and variant are part of the key as well.
TEST(ProceduralMesh, CacheKeysTellSizesApartToTheMillimetre) {
  using platform::ProceduralMeshKey;
  EXPECT_EQ(ProceduralMeshKey(MeshKind::Car, "pack1", {1.8f, 1.5f, 4.2f}),
            ProceduralMeshKey(MeshKind::Car, "pack1", {1.8001f, 1.5f, 4.2f}));
  EXPECT_NE(ProceduralMeshKey(MeshKind::Car, "pack1", {1.8f, 1.5f, 4.2f}),
            ProceduralMeshKey(MeshKind::Car, "pack1", {1.81f, 1.5f, 4.2f}));
  EXPECT_NE(ProceduralMeshKey(MeshKind::Car, "pack1", {1, 1, 1}),
            ProceduralMeshKey(MeshKind::Van, "pack1", {1, 1, 1}));
  EXPECT_NE(ProceduralMeshKey(MeshKind::Car, "pack1", {1, 1, 1}),
            ProceduralMeshKey(MeshKind::Car, "pack2", {1, 1, 1}));
}

// The bus is 3 m high and centred, so its ground is at y = -1.5. Vertices within a millimetre of
// it and with alpha 0 are taken as tyre.
TEST(ProceduralMesh, ABusesLongBodyRestsOnAThirdAxle) {
  auto wheelsTouching = [](const MeshData& m) {
    // Tread vertices at the ground, one ring per wheel: count distinct (x, z) spots.
    std::set<std::pair<long, long>> spots;
    // Rounding to whole metres folds the contact vertices of one wheel into a single spot, while
    // the left and right wheels of a body 2.5 m wide stay apart. A wheel whose contact vertices
    // straddle a half-metre line would count twice.
    for (const auto& v : m.vertices)
      if (v.position.y < -1.5f + 1e-3f && v.color.a == 0)
        spots.insert({std::lround(v.position.x), std::lround(v.position.z)});
    return spots.size();
  };
  // Two axles at 7 m give four spots, three axles at 11 m give six. Both lengths use the same
  // width and height, so length alone decides.
  EXPECT_EQ(wheelsTouching(platform::BuildProceduralMesh(MeshKind::Bus, "", {2.5f, 3, 7})), 4u);
  EXPECT_EQ(wheelsTouching(platform::BuildProceduralMesh(MeshKind::Bus, "", {2.5f, 3, 11})), 6u);
}

}  // namespace
