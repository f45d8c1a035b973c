// The mesh library: the primitives stand at their handles, well formed and
// filling their size; a game's look is added once and found by name; a name
// without a look is an error and draws nothing; the renderer's cache keys
// tell sizes apart to the millimetre.
#include "platform/mesh/mesh_library.h"

#include <gtest/gtest.h>

#include <cmath>

#include "platform/mesh/mesh_builder.h"
#include "platform/world.h"
#include "support/log_capture.h"
#include "support/mesh_checks.h"

using platform::MeshData;
using platform::MeshHandle;
using platform::MeshLibrary;
using platform::MeshShadow;
using platform::Vec3;
namespace Meshes = platform::Meshes;

namespace {

// The library is static, so calls share one instance. The look is dereferenced unchecked, so pass
// only handles that a fresh library already holds, as the primitives' are.
MeshData build(MeshHandle handle, Vec3 size) {
  static const MeshLibrary library;
  return platform::BuildMesh(*library.look(handle), size);
}

TEST(MeshLibrary, ThePrimitivesAreWellFormedAndFillTheirSize) {
  // The solids' sizes are mostly unequal per axis, so a swapped or ignored axis shows up. The
  // plane is marked flat because it cannot fill the height of 1 in its size.
  const struct {
    MeshHandle mesh;
    const char* name;
    MeshShadow shadow;
    Vec3 size;
    bool flat;
  } cases[] = {{Meshes::kBox, "box", MeshShadow::Casts, {0.4f, 0.3f, 12}, false},
               {Meshes::kCylinder, "cylinder", MeshShadow::Casts, {1, 2, 1}, false},
               {Meshes::kSphere, "sphere", MeshShadow::Casts, {1, 2, 3}, false},
               {Meshes::kPlane, "plane", MeshShadow::Ground, {20, 1, 30}, true}};
  const MeshLibrary library;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The lines below dereference the look, so a missing one has to end the test here.
    ASSERT_NE(library.look(c.mesh), nullptr);
    EXPECT_EQ(library.look(c.mesh)->name, c.name);
    EXPECT_EQ(library.look(c.mesh)->shadow, c.shadow);
    EXPECT_EQ(library.find(c.name), c.mesh);
    testing_support::ExpectMeshFillsBox(build(c.mesh, c.size), c.size, c.flat);
  }
}

// Faces of closed round and square solids point away from their centre, and
// their shading normals agree with their winding.
TEST(MeshLibrary, SolidsWindCounterClockwiseAboutOutwardNormals) {
  for (MeshHandle k : {Meshes::kBox, Meshes::kSphere, Meshes::kCylinder}) {
    SCOPED_TRACE(k.index);
    MeshData m = build(k, {2, 3, 4});
    for (size_t t = 0; t < m.indices.size(); t += 3) {
      const auto& a = m.vertices[m.indices[t]];
      const auto& b = m.vertices[m.indices[t + 1]];
      const auto& c = m.vertices[m.indices[t + 2]];
      // The cross product of two edges points to the side from which the corners run
      // counter-clockwise. The solids are centred on the origin, so a face's centroid also serves
      // as its outward direction, and a positive dot product means the face is wound outward.
      Vec3 n = glm::cross(b.position - a.position, c.position - a.position);
      if (glm::length(n) < 1e-8f) continue;  // the pole's slivers
      const Vec3 centroid = (a.position + b.position + c.position) / 3.0f;
      EXPECT_GT(glm::dot(n, centroid), 0) << "triangle " << t / 3;
      // Only the sign counts, so the three corner normals are summed without being averaged or
      // normalised.
      EXPECT_GT(glm::dot(n, a.normal + b.normal + c.normal), 0) << "triangle " << t / 3;
    }
  }
}

TEST(MeshLibrary, OutlineNormalsAverageTheFacesMeetingAtACorner) {
  // With size 2 the corners lie at plus or minus 1 on each axis. For the corner (1, 1, 1) the
  // expected normal is about (0.577, 0.577, 0.577), whichever of its three faces the vertex
  // belongs to.
  MeshData m = build(Meshes::kBox, {2, 2, 2});
  for (const auto& v : m.vertices) {
    // Every corner of a cube is shared by three faces: the diagonal.
    const Vec3 expected = glm::normalize(glm::sign(v.position));
    EXPECT_NEAR(glm::distance(v.outlineNormal, expected), 0, 1e-4f);
  }
}

TEST(MeshLibrary, ASizeOfZeroStillGivesASmallSolid) {
  // Normalising a zero-length edge or radius would give NaN normals. The builders therefore have
  // to put some small extent in place of zero, which the bounds and the finite normals confirm.
  for (MeshHandle k : {Meshes::kBox, Meshes::kPlane, Meshes::kSphere}) {
    MeshData m = build(k, {0, 0, 0});
    EXPECT_GT(m.triangleCount(), 0u);
    EXPECT_GT(m.bounds().size().x, 0);
    for (const auto& v : m.vertices) EXPECT_TRUE(std::isfinite(v.normal.x));
  }
}

TEST(MeshLibrary, AGameLookIsAddedOnceFoundByNameAndAnUnknownNameIsAnError) {
  testing_support::LogCapture log;
  platform::World world;
  MeshLibrary& library = MeshLibrary::of(world);
  EXPECT_EQ(&library, &MeshLibrary::of(world)) << "one library per world";
  int builds = 0;
  // The counter tells when the look's function runs: it stays 0 through add, look and find, and
  // becomes 1 at BuildMesh.
  auto crate = [&builds](Vec3 s) {
    ++builds;
    platform::MeshBuilder b;
    b.box({0, 0, 0}, s, platform::Paint::fixed({0.6f, 0.4f, 0.2f}));
    return b.take();
  };
  const MeshHandle h = library.add({"crate", crate, MeshShadow::Blob});
  EXPECT_TRUE(h.valid());
  // Adding a known name returns the first handle and drops the new look. The shadow is still Blob
  // below, not Ground, which proves that nothing was overwritten.
  EXPECT_EQ(library.add({"crate", [](Vec3) { return MeshData{}; }, MeshShadow::Ground}), h)
      << "the first look of a name stays";
  EXPECT_EQ(library.look(h)->shadow, MeshShadow::Blob);
  EXPECT_EQ(library.find("crate"), h);
  EXPECT_EQ(builds, 0) << "registering builds nothing";
  platform::BuildMesh(*library.look(h), {1, 1, 1});
  EXPECT_EQ(builds, 1);
  EXPECT_EQ(log.count(platform::LogLevel::Error), 0);

  // lookup and find differ only in noise here: both report the missing name, but lookup leaves the
  // error count at 0 while find raises it to 1. Use lookup where a missing look is a normal
  // answer.
  EXPECT_FALSE(library.lookup("barrel").has_value()) << "a quiet question";
  EXPECT_EQ(log.count(platform::LogLevel::Error), 0);
  EXPECT_FALSE(library.find("barrel").valid());
  EXPECT_EQ(log.count(platform::LogLevel::Error), 1);
  EXPECT_TRUE(log.contains(platform::LogLevel::Error, "\"barrel\""));
  // A default handle and an index past the end both give null, so callers can test the pointer
  // instead of the range.
  EXPECT_EQ(library.look(MeshHandle{}), nullptr);
  EXPECT_EQ(library.look(MeshHandle{999}), nullptr);
}

TEST(MeshLibrary, CacheKeysTellSizesApartToTheMillimetre) {
  using platform::MeshKey;
  // 1.8 and 1.8001 m are a tenth of a millimetre apart and share a key; 1.81 m is ten millimetres
  // more and gets its own.
  EXPECT_EQ(MeshKey("crate", {1.8f, 1.5f, 4.2f}), MeshKey("crate", {1.8001f, 1.5f, 4.2f}));
  EXPECT_NE(MeshKey("crate", {1.8f, 1.5f, 4.2f}), MeshKey("crate", {1.81f, 1.5f, 4.2f}));
  EXPECT_NE(MeshKey("crate", {1, 1, 1}), MeshKey("barrel", {1, 1, 1}));
  // The same three numbers in another order are another shape, so the key must keep the axes
  // apart.
  EXPECT_NE(MeshKey("crate", {1, 2, 1}), MeshKey("crate", {1, 1, 2}));
}

}  // namespace
