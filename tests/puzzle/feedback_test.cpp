// What the player sees when a level ends: a win bursts into confetti during
// the wait, then the completion panel rises into place and the reward's
// coins fly into the total; a pedestrian hit bursts and shakes the camera,
// which comes back to rest, before the offer fades in.
#include <gtest/gtest.h>

#include "platform/game_object.h"
#include "platform/render.h"
#include "platform/ui.h"
#include "puzzle/gameplay_handler.h"
#include "puzzle/level_functionality.h"
#include "puzzle_world/movement_script.h"
#include "rules_fixture.h"

namespace {

using platform::GameObject;
using platform::Vec2;
using platform::Vec3;
using puzzle_testing::Ads;
using puzzle_testing::RulesScene;
using puzzle_testing::TestLevel;

constexpr Vec2 kUp{0, 40};

TEST(Feedback, AWinBurstsIntoConfettiThenThePanelRisesAndTheCoinsFlyIntoTheTotal) {
  RulesScene s;
  s.start(5, TestLevel().vehicle(lot_grid::kCar, 0, 0, "+z").data);
  GameplayHandler& gh = s.gh();
  MovementScript* car = s.vehicle(0);
  s.swipe(*car, kUp);
  ASSERT_TRUE(s.run.runUntil([&] { return s.lf().flag; }, 600));
  // During the Part's two-second wait: the confetti, in front of the camera.
  GameObject* confetti = platform::Camera::main(s.world)->gameObject().child(0);
  ASSERT_TRUE(confetti->activeInHierarchy());
  EXPECT_TRUE(confetti->GetComponent<platform::ParticleSystem>()->isPlaying());
  ASSERT_TRUE(s.run.runUntil([&] { return gh.completePanel->activeSelf(); }, 200));
  // The panel's content starts below the screen and rises into its place.
  GameObject* card = gh.completePanel->findChild("Card");
  EXPECT_LT(card->transform().localPosition.y, -300);
  GameObject* flight = gh.completePanel->findChild("CoinFlight");
  EXPECT_GE(flight->childCount(), 8u) << "the reward's coins";
  s.run.stepSeconds(0.5);
  EXPECT_NEAR(card->transform().localPosition.y, 0, 0.01f);
  // The coins land on the total's coin and go.
  s.run.stepSeconds(1.5);
  size_t flying = 0;
  for (GameObject* coin : flight->children()) flying += !coin->destroying();
  EXPECT_EQ(flying, 0u);
  EXPECT_EQ(gh.totalCoins->text, "50");
}

TEST(Feedback, APedestrianHitBurstsAndShakesTheCameraBeforeTheOfferFadesIn) {
  RulesScene s(Ads::VideosFill);
  TestLevel t;
  t.vehicle(lot_grid::kCar, 3, 1, "+z").vehicle(lot_grid::kCar, 0, 0, "+z");
  t.pedestrian(0, {{3, 6}});
  s.start(5, t.data);
  GameplayHandler& gh = s.gh();
  platform::Transform& cam = platform::Camera::main(s.world)->transform();
  const Vec3 rest = cam.localPosition;
  MovementScript* car = s.vehicle(0);
  s.swipe(*car, kUp);
  ASSERT_TRUE(s.run.runUntil([&] { return car->hasHitTheGranny; }, 200));
  s.run.step(3);
  EXPECT_NE(s.world.Find("HitImpact"), nullptr) << "the impact bursts";
  EXPECT_GT(glm::distance(cam.localPosition, rest), 0.01f) << "the camera shakes";
  ASSERT_TRUE(gh.revivePenal->activeSelf());
  auto* group = gh.revivePenal->GetComponent<platform::CanvasGroup>();
  ASSERT_NE(group, nullptr);
  EXPECT_LT(group->alpha, 0.01f) << "the offer waits for the hit to be seen";
  s.run.stepSeconds(1);
  EXPECT_EQ(cam.localPosition, rest) << "the camera comes back to rest";
  EXPECT_FLOAT_EQ(group->alpha, 1);
}

}  // namespace
