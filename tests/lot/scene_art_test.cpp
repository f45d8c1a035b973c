// The mode's two small scene-art components.
#include <gtest/gtest.h>

#include "lot/rotation_controller.h"
#include "lot/shaking_arm.h"
#include "platform/headless_runner.h"
#include "platform/world.h"

namespace {

TEST(LotSceneArt, AShakingArmShakesEachTimeItIsShownAndHidesItselfAfterwards) {
  platform::World world;
  platform::HeadlessRunner run(world);
  platform::GameObject* o = world.CreateObject("Sparkle");
  o->AddComponent<ShakingArm>();
  // Two rounds on the same object show that the shake starts afresh when the object is activated
  // again after hiding itself.
  for (int show = 0; show < 2; ++show) {
    o->SetActive(true);
    float furthest = 0;
    run.runUntil(
        [&] {
          // Keeps the largest distance from unit scale over the whole run, because the scale is
          // back near one by the time the object hides.
          furthest = std::max(furthest, glm::distance(o->transform().localScale, {1, 1, 1}));
          return !o->activeSelf();
        },
        120);
    EXPECT_GT(furthest, 0.1f) << "it did not shake";
    EXPECT_FALSE(o->activeSelf());
    // The clock runs on between rounds, so a show of about 0.65 seconds ends near 0.65 and then
    // near 1.30.
    EXPECT_NEAR(world.time().time, 0.65 * (show + 1), 0.05);
  }
  EXPECT_LT(glm::distance(o->transform().localScale, {1, 1, 1}), 0.05f);
}

TEST(LotSceneArt, ARotationControllerTurnsAtItsDegreesPerSecond) {
  platform::World world;
  platform::HeadlessRunner run(world);
  platform::GameObject* o = world.CreateObject("Coin");
  auto* spin = o->AddComponent<RotationController>();
  EXPECT_EQ(platform::Vec3(spin->speedX, spin->speedY, spin->speedZ), platform::Vec3(20, 40, 80));
  // With x and z stopped, the turn is about y alone and can be read straight from that Euler
  // angle: 40 degrees after one second.
  spin->speedX = spin->speedZ = 0;
  run.stepSeconds(1);
  EXPECT_NEAR(o->transform().localEulerAngles().y, 40, 1);
}

}  // namespace
