// The light's frame for the shadow map holds the box it was fitted to; the
// ground's mask holds the shadows its casters throw.
#include <gtest/gtest.h>

#include "platform/render/ground_shadow.h"
#include "platform/render/shadow_map.h"

namespace {

TEST(LightFrame, EveryCornerOfTheFittedBoxLandsInsideTheMap) {
  const platform::Bounds box{{-12, 0, -20}, {14, 4, 25}};
  for (platform::Vec3 dir : {platform::Vec3{0.4f, -0.8f, 0.45f}, platform::Vec3{0, -1, 0},
                             platform::Vec3{-0.7f, -0.3f, 0.2f}}) {
    dir = glm::normalize(dir);
    const platform::LightFrame f = platform::FitLightFrame(box, dir, 1024);
    for (int i = 0; i < 8; ++i) {
      platform::Vec3 c{i & 1 ? box.max.x : box.min.x, i & 2 ? box.max.y : box.min.y,
                       i & 4 ? box.max.z : box.min.z};
      platform::Vec4 clip = f.viewProj * platform::Vec4(c, 1);
      for (int k = 0; k < 3; ++k) {
        EXPECT_GT(clip[k], -1.0f);
        EXPECT_LT(clip[k], 1.0f);
      }
    }
    // The map spans at least the box's diagonal footprint; 1024 texels over it.
    EXPECT_GT(f.texelWorld, 0);
    EXPECT_LT(f.texelWorld, 0.1f);
  }
}

TEST(GroundShadow, APointLandsOnTheGroundAlongTheLightsRay) {
  const platform::Vec3 toLight = glm::normalize(platform::Vec3{0.3f, 0.85f, -0.4f});
  const platform::Vec3 top{2, 3, -1};
  const platform::Vec3 landed = platform::FlattenOntoGround(top, toLight);
  EXPECT_NEAR(landed.y, 0, 1e-5f);
  // Back up the ray from where it landed: the point itself.
  const platform::Vec3 back = landed + toLight * (top.y / toLight.y);
  EXPECT_NEAR(glm::length(back - top), 0, 1e-4f);
  // On or under the ground, a point stays where it is.
  for (platform::Vec3 p : {platform::Vec3{1, 0, 1}, platform::Vec3{1, -0.5f, 1}})
    EXPECT_EQ(platform::FlattenOntoGround(p, toLight), p);
}

TEST(GroundShadow, TheMaskHoldsTheShadowOfEveryCornerOfTheFocus) {
  const platform::Bounds focus{{-12, 0, -20}, {14, 4, 25}};
  for (platform::Vec3 toLight : {platform::Vec3{0.3f, 0.85f, -0.4f}, platform::Vec3{0, 1, 0},
                                 platform::Vec3{-0.7f, 0.3f, 0.2f}}) {
    toLight = glm::normalize(toLight);
    const platform::GroundFrame f = platform::FitGroundFrame(focus, toLight);
    for (int i = 0; i < 8; ++i) {
      const platform::Vec3 c{i & 1 ? focus.max.x : focus.min.x, i & 2 ? focus.max.y : focus.min.y,
                             i & 4 ? focus.max.z : focus.min.z};
      const platform::Vec3 p = platform::FlattenOntoGround(c, toLight);
      EXPECT_GE(p.x, f.min.x - 1e-3f);
      EXPECT_GE(p.z, f.min.y - 1e-3f);
      EXPECT_LE(p.x, f.min.x + f.size.x + 1e-3f);
      EXPECT_LE(p.z, f.min.y + f.size.y + 1e-3f);
    }
    // Changing the frame changes its key.
    platform::GroundFrame moved = f;
    moved.min.x += 0.5f;
    EXPECT_NE(platform::GroundKey(moved), platform::GroundKey(f));
  }
}

// A person's blob runs from under their middle to where the top of their
// head lands, as wide as they are; straight under a high sun it is a disc.
TEST(GroundShadow, APersonsBlobRunsFromTheFeetToWhereTheHeadLands) {
  const platform::Bounds person{{1.7f, 0, -3.2f}, {2.3f, 1.7f, -2.8f}};
  for (platform::Vec3 toLight : {platform::Vec3{0.3f, 0.85f, -0.4f}, platform::Vec3{0, 1, 0},
                                 platform::Vec3{-0.7f, 0.3f, 0.2f}}) {
    toLight = glm::normalize(toLight);
    const platform::GroundBlob b = platform::BlobShadowOf(person, toLight);
    EXPECT_NEAR(b.foot.x, 2, 1e-5f);
    EXPECT_NEAR(b.foot.y, -3, 1e-5f);
    const platform::Vec3 head = platform::FlattenOntoGround({2, 1.7f, -3}, toLight);
    EXPECT_NEAR(b.tip.x, head.x, 1e-4f);
    EXPECT_NEAR(b.tip.y, head.z, 1e-4f);
    // Away from the light, as long as the head's shadow reaches.
    EXPECT_LE(glm::dot(b.tip - b.foot, platform::Vec2{toLight.x, toLight.z}), 1e-5f);
    EXPECT_NEAR(b.radius, 0.25f, 1e-5f);
  }
}

}  // namespace
