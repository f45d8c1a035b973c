// The light's frame for the shadow map holds the box it was fitted to.
#include <gtest/gtest.h>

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

}  // namespace
