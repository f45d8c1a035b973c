/*
 * Holds a mesh to its box from both sides: it may not stand out by more than the tolerance, nor
 * fall short of the fill share.
 */
#include "support/mesh_checks.h"

#include <gtest/gtest.h>

namespace testing_support {

void ExpectMeshFillsBox(const platform::MeshData& m, platform::Vec3 size, bool flat, float fill) {
  // An ASSERT here returns from this function alone; the calling test carries on with the failure
  // recorded.
  ASSERT_FALSE(m.vertices.empty());
  ASSERT_EQ(m.indices.size() % 3, 0u);
  for (uint32_t i : m.indices) ASSERT_LT(i, m.vertices.size());
  for (const auto& v : m.vertices) {
    ASSERT_NEAR(glm::length(v.normal), 1.0f, 1e-3f);
    ASSERT_NEAR(glm::length(v.outlineNormal), 1.0f, 1e-3f);
  }
  const platform::Bounds b = m.bounds();
  const platform::Vec3 half = size / 2.0f;
  EXPECT_GE(b.min.x, -half.x - kMeshTolerance);
  EXPECT_LE(b.max.x, half.x + kMeshTolerance);
  EXPECT_GE(b.min.z, -half.z - kMeshTolerance);
  EXPECT_LE(b.max.z, half.z + kMeshTolerance);
  // A flat mesh has no height to fill, so its y range gets fixed limits.
  if (flat) {
    EXPECT_GE(b.min.y, -kMeshTolerance);
    EXPECT_LE(b.max.y, 0.02f);
  } else {
    EXPECT_GE(b.min.y, -half.y - kMeshTolerance);
    EXPECT_LE(b.max.y, half.y + kMeshTolerance);
    EXPECT_GE(b.size().y, fill * size.y);
  }
  EXPECT_GE(b.size().x, fill * size.x);
  EXPECT_GE(b.size().z, fill * size.z);
}

}  // namespace testing_support
