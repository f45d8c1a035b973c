// The three power-ups in the real scene: by stock, by coins and by video;
// their timers (frozen by the pause and under a full-screen ad) and the
// hammer's strike.
#include <gtest/gtest.h>

#include "ads/my_ads_manager.h"
#include "platform/ads_sim/ad_simulation.h"
#include "platform/files.h"
#include "platform/highlight.h"
#include "platform/physics/physics.h"
#include "progress/gsf_save_load.h"
#include "progress/save_data.h"
#include "puzzle/constant_highlighting.h"
#include "puzzle/cs_highlighter_controller.h"
#include "puzzle/snapshot_camera.h"
#include "puzzle_world/movement_script.h"
#include "puzzle_world/puzzle_tags.h"
#include "puzzle_world/waypoints.h"
#include "rules_fixture.h"

namespace {

using platform::GameObject;
using platform::Vec2;
using puzzle_testing::Ads;
using puzzle_testing::RulesScene;
using puzzle_testing::TestLevel;

SaveData& save(RulesScene& s) {
  return *SaveData::Instance(s.world);
}

// Waits for pending saves first, as reading earlier could find the old contents. A missing file
// gives an empty string, in which the tests' searches find nothing, so they fail as they should.
std::string saveFile(RulesScene& s) {
  GSF_SaveLoad::WaitForSaves(s.world);
  return platform::ReadFile(GSF_SaveLoad::GetSavePath(s.world)).value_or("");
}

// A car facing +z below a barrier on its lane, a pedestrian walking elsewhere.
LevelData barrierLevel() {
  TestLevel t;
  t.vehicle(lot_grid::kCar, 3, 1, "+z").barrier(0, 3, 7);
  t.pedestrian(0, {{0, 4}, {5, 4}});
  return t.data;
}

TEST(PowerUps, BarriersByStockVanishForSixSecondsAndThePauseFreezesTheBar) {
  RulesScene s;
  // The stock of one makes the button use the power-up directly; with none, as in the coin and
  // video tests, the same click opens the purchase panel.
  s.start(5, barrierLevel(), [&] {
    save(s).BarrierPowerUps = 1;
    save(s).BarrierPowerUpTutorial = true;
  });
  GameplayHandler& gh = s.gh();
  ASSERT_TRUE(gh.disableBarriersPowerUpBtn->activeSelf());
  GameObject* barrier = s.world.Find("Hurdles")->child(0);
  ASSERT_TRUE(barrier->CompareTag(puzzle_tags::kHurdle));
  RulesScene::click(gh.disableBarriersPowerUpBtn);
  EXPECT_EQ(save(s).BarrierPowerUps, 0);
  // The spent unit must have reached the file, not just the SaveData in memory.
  EXPECT_NE(saveFile(s).find("\"BarrierPowerUps\": 0"), std::string::npos);
  EXPECT_EQ(gh.disableBarriersCount->text, "0");
  EXPECT_FALSE(barrier->activeSelf());
  EXPECT_FALSE(barrier->GetComponent<platform::BoxCollider>()->enabled());
  EXPECT_FALSE(gh.disableBarriersPowerUpBtn->GetComponent<platform::Button>()->interactable);
  s.run.stepSeconds(3);
  const float half = gh.barriersFillBar->fillAmount;
  // Three of the six seconds are gone, so the bar stands at 3/6; the tolerance allows for a few
  // frames.
  EXPECT_NEAR(half, 0.5f, 0.02f);
  // Paused: the bar stands still.
  RulesScene::click(gh.HUD->findChild("PauseButton"));
  s.run.stepSeconds(4);
  // Compared exactly: even one frame of countdown during the four paused seconds would change the
  // value.
  EXPECT_EQ(gh.barriersFillBar->fillAmount, half);
  EXPECT_FALSE(barrier->activeSelf());
  RulesScene::click(gh.pausePanel->findChild("ResumeButton"));
  // The pause does not count, so this makes 3 + 2.9 = 5.9 s. The tenth of a second left is about
  // 0.017 of the bar, under the limit of 0.05. The next 0.2 s carry the timer past its end.
  s.run.stepSeconds(2.9);
  EXPECT_FALSE(barrier->activeSelf());
  EXPECT_LT(gh.barriersFillBar->fillAmount, 0.05f);
  s.run.stepSeconds(0.2);
  // Back, with the one-second grace in which a touched barrier gives way.
  EXPECT_TRUE(barrier->activeSelf());
  EXPECT_TRUE(barrier->GetComponent<platform::BoxCollider>()->enabled());
  EXPECT_EQ(gh.barriersFillBar->fillAmount, 1);
  EXPECT_TRUE(gh.disableBarriersFlag);
  EXPECT_TRUE(gh.disableBarriersPowerUpBtn->GetComponent<platform::Button>()->interactable);
  // About 7.1 s of running time since the click, so the second of grace that began at 6 s is over.
  s.run.stepSeconds(1);
  EXPECT_FALSE(gh.disableBarriersFlag);
}

// The switched-off things, marked where they are while the power-up runs.
std::vector<GameObject*> marks(RulesScene& s) {
  // Before a power-up has run there may be no SwitchedOffMarks object, which counts as no marks.
  // Inactive ones are left out, so marks that are kept but hidden do not count.
  std::vector<GameObject*> shown;
  if (GameObject* all = s.world.Find("SwitchedOffMarks"))
    for (GameObject* m : all->children())
      if (m->activeInHierarchy()) shown.push_back(m);
  return shown;
}

// Leaves out y, so a mark may float above or lie below its object and still be at its place.
float flatDistance(platform::Vec3 a, platform::Vec3 b) {
  return glm::distance(platform::Vec2{a.x, a.z}, platform::Vec2{b.x, b.z});
}

// A six-second power-up counts its seconds down on its button (a thin bar
// was all there was) and marks what it switched off until it comes back.
TEST(PowerUps, ATimedPowerUpCountsDownOnItsButtonAndMarksWhatItSwitchedOff) {
  RulesScene s;
  TestLevel t;
  t.vehicle(lot_grid::kCar, 3, 1, "+z").barrier(0, 3, 7).barrier(0, 1, 5);
  t.pedestrian(0, {{0, 4}, {5, 4}});
  s.start(5, t.data, [&] {
    save(s).BarrierPowerUps = save(s).CharacterPowerUps = 1;
    save(s).BarrierPowerUpTutorial = save(s).CharacterPowerUpTutorial = true;
  });
  GameplayHandler& gh = s.gh();
  GameObject* barriersClock = gh.disableBarriersPowerUpBtn->findChild("TimeLeft");
  GameObject* granniesClock = gh.disableGranniesPowerUpBtn->findChild("TimeLeft");
  ASSERT_TRUE(barriersClock && granniesClock) << "no time left on the buttons";
  platform::Text* barriersLeft = barriersClock->GetComponent<platform::Text>();
  platform::Text* granniesLeft = granniesClock->GetComponent<platform::Text>();
  EXPECT_FALSE(barriersLeft->gameObject().activeInHierarchy());
  EXPECT_TRUE(marks(s).empty());
  RulesScene::click(gh.disableBarriersPowerUpBtn);
  s.run.step();
  ASSERT_TRUE(barriersLeft->gameObject().activeInHierarchy());
  // One frame has already passed, so a little under 6 s remain: the count is rounded up.
  EXPECT_EQ(barriersLeft->text, "6");
  // A mark on each barrier's place.
  std::vector<GameObject*> barriers = s.world.Find("Hurdles")->children();
  ASSERT_EQ(barriers.size(), 2u);
  ASSERT_EQ(marks(s).size(), 2u);
  // Two marks for two barriers, and each barrier has one within 0.01 of it, so neither place is
  // left unmarked.
  for (GameObject* b : barriers) {
    bool marked = false;
    for (GameObject* m : marks(s))
      marked = marked || flatDistance(m->transform().position(), b->transform().position()) < 0.01f;
    EXPECT_TRUE(marked);
  }
  s.run.stepSeconds(2.5);
  // About 3.5 s remain, shown as 4. Rounding down would show 3 here, and 0 during the whole last
  // second.
  EXPECT_EQ(barriersLeft->text, "4");
  // The pedestrians held as well: one more mark, over the pedestrian, and
  // their own count on their button.
  RulesScene::click(gh.disableGranniesPowerUpBtn);
  // The two timers now run about 2.5 s apart, which lets the steps below catch one ended and the
  // other still going.
  s.run.step();
  EXPECT_EQ(granniesLeft->text, "6");
  ASSERT_EQ(marks(s).size(), 3u);
  GameObject* walker = s.world.Find("Characters")->child(0)->child(0);
  bool pedestrianMarked = false;
  for (GameObject* m : marks(s))
    pedestrianMarked = pedestrianMarked || flatDistance(m->transform().position(),
                                                        walker->transform().position()) < 0.01f;
  EXPECT_TRUE(pedestrianMarked);
  // The barriers come back: their count and marks go, the pedestrian's stay.
  s.run.stepSeconds(3.6);
  // The barriers are at 2.5 + 3.6 = 6.1 s and have ended; the pedestrians are at 3.6 s with about
  // 2.4 s to go, so one mark of the three is left.
  EXPECT_FALSE(barriersLeft->gameObject().activeInHierarchy());
  EXPECT_EQ(marks(s).size(), 1u);
  EXPECT_TRUE(granniesLeft->gameObject().activeInHierarchy());
  // Brings the pedestrians to 3.6 + 2.6 = 6.2 s, past their end too.
  s.run.stepSeconds(2.6);
  EXPECT_FALSE(granniesLeft->gameObject().activeInHierarchy());
  EXPECT_TRUE(marks(s).empty());
}

TEST(PowerUps, PedestriansBoughtWithCoinsStandStillThenWalkOn) {
  RulesScene s;
  s.start(5, barrierLevel(), [&] { save(s).CharacterPowerUpTutorial = true; });
  GameplayHandler& gh = s.gh();
  ASSERT_TRUE(gh.disableGranniesPowerUpBtn->activeSelf());
  // There is no stock, so the click offers a purchase and stops nobody yet.
  RulesScene::click(gh.disableGranniesPowerUpBtn);
  ASSERT_TRUE(gh.rewardedPanelForPowerUps->activeSelf());
  EXPECT_EQ(gh.powerUpID, 2);
  EXPECT_EQ(gh.coinsAmountForPowerUpsPurchase->text, "500 COINS");
  // One coin short, then exactly the price: the two sides of the limit. A refused purchase must
  // leave the stock at 0, an accepted one takes the whole 500.
  save(s).Coins = 499;
  RulesScene::click(gh.rewardedPanelForPowerUps->findChild("BuyButton"));
  EXPECT_EQ(gh.powerupToast->text, "Not enough coins for this purchase");
  // The alpha is set to 1 before comparing, so the check is on the colour and does not depend on
  // how far the toast has faded.
  EXPECT_EQ(gh.powerupToast->color.withAlpha(1), platform::Color::white());
  EXPECT_EQ(save(s).CharacterPowerUps, 0);
  save(s).Coins = 500;
  RulesScene::click(gh.rewardedPanelForPowerUps->findChild("BuyButton"));
  EXPECT_EQ(save(s).CharacterPowerUps, 1);
  EXPECT_EQ(save(s).Coins, 0);
  EXPECT_EQ(gh.disableGranniesCount->text, "1");
  EXPECT_FALSE(gh.rewardedPanelForPowerUps->activeSelf());
  EXPECT_NE(saveFile(s).find("\"CharacterPowerUps\": 1"), std::string::npos);
  // Now used from stock: the walkers stop where they are for 6 s.
  auto* walker = s.world.Find("Characters")->GetComponentInChildren<Waypoints>(true);
  ASSERT_TRUE(walker);
  // Buying only added to the stock; this second click spends the unit and starts the six seconds.
  RulesScene::click(gh.disableGranniesPowerUpBtn);
  EXPECT_EQ(save(s).CharacterPowerUps, 0);
  EXPECT_FALSE(walker->enabled());
  const platform::Vec3 at = walker->transform().position();
  s.run.stepSeconds(3);
  // The disabled component is not proof enough, so the position is compared as well after three
  // seconds.
  EXPECT_LT(glm::distance(walker->transform().position(), at), 0.01f);
  EXPECT_NEAR(gh.granniesFillBar->fillAmount, 0.5f, 0.02f);
  s.run.stepSeconds(3.1);
  EXPECT_TRUE(walker->enabled());
  EXPECT_TRUE(gh.disableGranniesPowerUpBtn->GetComponent<platform::Button>()->interactable);
}

TEST(PowerUps, UnderAFullScreenAdTheTimerAndTheWalkersStandStillThenGoOn) {
  RulesScene s(Ads::VideosFill);
  s.start(5, barrierLevel(), [&] {
    save(s).BarrierPowerUps = 1;
    save(s).BarrierPowerUpTutorial = true;
  });
  GameplayHandler& gh = s.gh();
  auto* walker = s.world.Find("Characters")->GetComponentInChildren<Waypoints>(true);
  ASSERT_TRUE(walker);
  RulesScene::click(gh.disableBarriersPowerUpBtn);
  // Lets the timer get under way, leaving the bar at about 5/6, so that a restart after the ad
  // would show as well as a countdown during it.
  s.run.stepSeconds(1);
  const float bar = gh.barriersFillBar->fillAmount;
  const platform::Vec3 at = walker->transform().position();
  s.facade()->ShowInterstitialAds(AdPriority::Admob);
  ASSERT_NE(s.networks->simulation->currentOverlay(), nullptr);
  s.run.stepSeconds(0.8);
  // Asserted again after the 0.8 s: the comparisons below mean something only if the ad was up the
  // whole time.
  ASSERT_NE(s.networks->simulation->currentOverlay(), nullptr);
  EXPECT_EQ(gh.barriersFillBar->fillAmount, bar);
  EXPECT_LT(glm::distance(walker->transform().position(), at), 1e-4f) << "the walker walked on";
  EXPECT_FALSE(s.world.Find("Hurdles")->child(0)->activeSelf());
  // Stops as soon as the overlay is gone, so that hardly any running time passes before the next
  // second is measured.
  ASSERT_TRUE(s.run.runUntil([&] { return !s.networks->simulation->currentOverlay(); }, 60));
  EXPECT_EQ(s.world.time().timeScale, 1);
  // What was left of the six seconds is left after the ad.
  s.run.stepSeconds(1);
  // One more second costs 1/6 of the bar, about 0.167: from roughly 0.83 down to 0.67. Time spent
  // under the ad would show as a larger drop.
  EXPECT_NEAR(gh.barriersFillBar->fillAmount, bar - 1.0f / 6, 0.02f);
  EXPECT_GT(glm::distance(walker->transform().position(), at), 0.1f);
}

TEST(PowerUps, OneBoughtByVideoRaisesTheStockSavesAndClosesThePanel) {
  RulesScene s(Ads::VideosFill);
  s.start(5, barrierLevel(), [&] {
    save(s).BarrierPowerUpTutorial = true;
    // Far below the price of 600, so the unit can come only from the video; the 10 coins must
    // still be there afterwards.
    save(s).Coins = 10;
  });
  GameplayHandler& gh = s.gh();
  RulesScene::click(gh.disableBarriersPowerUpBtn);
  EXPECT_EQ(gh.coinsAmountForPowerUpsPurchase->text, "600 COINS");
  RulesScene::click(gh.rewardedPanelForPowerUps->findChild("VideoButton"));
  ASSERT_TRUE(s.watchVideo());
  EXPECT_EQ(save(s).BarrierPowerUps, 1);
  EXPECT_EQ(save(s).Coins, 10);
  EXPECT_EQ(gh.disableBarriersCount->text, "1");
  EXPECT_FALSE(gh.rewardedPanelForPowerUps->activeSelf());
  EXPECT_NE(saveFile(s).find("\"BarrierPowerUps\": 1"), std::string::npos);
  // A second video for another offer gives no further unit.
  s.run.stepSeconds(0.5);
  // The reward of the first video must not stay attached: a video watched for skipping the level
  // leaves the barrier stock at 1.
  gh.onSkipLevelShowClick();
  ASSERT_TRUE(s.watchVideo(true));
  EXPECT_EQ(save(s).BarrierPowerUps, 1);
}

TEST(PowerUps, TheHammerSmashesTheLastVehicleAndWinsTheLevel) {
  RulesScene s;
  s.start(5, TestLevel().vehicle(lot_grid::kCar, 3, 1, "+z").data, [&] {
    save(s).HammerPowerUps = 1;
    save(s).HammerPowerUpTutorial = true;
  });
  GameplayHandler& gh = s.gh();
  MovementScript* car = s.vehicle(0);
  ASSERT_TRUE(gh.hammerPowerUpBtn->activeSelf());
  RulesScene::click(gh.hammerPowerUpBtn);
  EXPECT_TRUE(gh.hammerPowerUpUsed);
  EXPECT_TRUE(gh.hammerPowerUpInUse);
  // The unit is spent on the click, before a vehicle has been chosen.
  EXPECT_EQ(save(s).HammerPowerUps, 0);
  GameObject* cam = s.world.FindWithTag(puzzle_tags::kMainCamera);
  EXPECT_TRUE(cam->GetComponent<platform::OutlineRenderer>());
  // The highlighter holds the outline in h. It flashes while the hammer waits for its target, and
  // the pointer is kept to see it go out later.
  auto* outline = car->GetComponent<CSHighlighterController>()->h.get();
  ASSERT_TRUE(outline);
  EXPECT_EQ(outline->mode, platform::OutlineHighlight::Flashing);
  EXPECT_EQ(outline->frequency, 3);
  // While it waits, a swipe commands nothing - the press itself strikes.
  const Vec2 at = s.screenOf(*car);
  s.run.press(at);
  s.run.step();
  // The press has used up the waiting state, while hammerPowerUpUsed lasts until the strike is
  // over. The target is recorded here, and the hammer object exists from now on.
  EXPECT_FALSE(gh.hammerPowerUpInUse);
  ASSERT_TRUE(gh.hammer);
  EXPECT_EQ(gh.VehicleToDisableOnHammerHit.get(), car);
  // Finishes the gesture as a 40 px swipe, the kind that would otherwise drive the car; it must
  // not start moving as well as being struck.
  s.run.moveTo(at + Vec2{0, 40});
  s.run.step();
  s.run.release(at + Vec2{0, 40});
  s.run.step();
  EXPECT_FALSE(car->startMoving);
  // 0.15 s later it counts as gone: the last one, so the level is won.
  s.run.stepSeconds(0.2);
  // The smashed car counts as parked. It was the only vehicle, so one is enough to win.
  EXPECT_EQ(s.lf().vehiclesParked, 1);
  EXPECT_TRUE(s.lf().flag);
  EXPECT_TRUE(s.world.Find("HammerExplosion"));
  // From here the effects end in turn: the outline is out about 0.7 s after the strike, the hammer
  // and its flag are gone by 1.7 s, and the completion panel is up by 2.2 s.
  s.run.stepSeconds(0.5);
  EXPECT_EQ(outline->mode, platform::OutlineHighlight::None);
  s.run.stepSeconds(1);
  EXPECT_FALSE(gh.hammerPowerUpUsed);
  EXPECT_FALSE(gh.hammer);
  s.run.stepSeconds(0.5);
  EXPECT_TRUE(gh.completePanel->activeSelf());
  // Level 5 was started, so winning it moves the saved level on to 6.
  EXPECT_EQ(save(s).ParkingLevel, 6);
}

TEST(PowerUps, ChallengesHideTheButtons) {
  RulesScene s;
  s.startChallenge(1, TestLevel().vehicle(lot_grid::kCarOut, 2, 0, "+z").carOut().data, [&] {
    // The other tests see these buttons shown with the same flags set, so here it is the challenge
    // that hides them.
    save(s).BarrierPowerUpTutorial = save(s).CharacterPowerUpTutorial = true;
    save(s).HammerPowerUpTutorial = true;
  });
  EXPECT_FALSE(s.gh().disableBarriersPowerUpBtn->activeSelf());
  EXPECT_FALSE(s.gh().disableGranniesPowerUpBtn->activeSelf());
  EXPECT_FALSE(s.gh().hammerPowerUpBtn->activeSelf());
}

}  // namespace

namespace {

TEST(PowerUps, AHitIsPhotographedForTheRevivePanelInOneFrame) {
  RulesScene s;
  TestLevel t;
  t.vehicle(lot_grid::kCar, 3, 1, "+z").vehicle(lot_grid::kCar, 0, 0, "+z");
  // A single waypoint on the first car's lane, so the pedestrian is in the way when that car
  // drives off along +z.
  t.pedestrian(0, {{3, 6}});
  s.start(5, t.data);
  auto* snapshot = s.world.Find("Characters")->GetComponentInChildren<SnapshotCamera>(true);
  ASSERT_TRUE(snapshot && snapshot->snapCam);
  EXPECT_FALSE(snapshot->snapCam->enabled());
  // The camera draws straight into the picture that the revive panel shows, so the photograph
  // needs no copying afterwards.
  EXPECT_EQ(snapshot->snapCam->targetTexture,
            s.gh().snapshotOnHit->GetComponent<platform::Image>()->sprite);
  snapshot->TakeSnapshot();
  // Enabled for one frame: the step below draws it and switches the camera off again, so the
  // picture stays as it was at that moment.
  EXPECT_TRUE(snapshot->snapCam->enabled());
  s.run.step();
  EXPECT_FALSE(snapshot->snapCam->enabled());
  // A vehicle that hits the pedestrian takes it: the camera is switched on
  // (and off again after that frame's drawing).
  snapshot->snapCam->gameObject().SetActive(false);
  MovementScript* car = s.vehicle(0);
  s.swipe(*car, {0, 40});
  ASSERT_TRUE(s.run.runUntil([&] { return car->hasHitTheGranny; }, 200));
  EXPECT_TRUE(snapshot->snapCam->gameObject().activeSelf());
  // The object stays on but the camera component is off again, so the scene is not photographed
  // anew in later frames.
  EXPECT_FALSE(snapshot->snapCam->enabled());
}

}  // namespace

namespace {

TEST(PowerUps, ConstantHighlightingOutlinesItsObjectInCyanFromItsFirstFrame) {
  RulesScene s;
  platform::GameObject* marked = s.world.CreateObject("Marked");
  marked->AddComponent<ConstantHighlighting>();
  s.run.step();
  // The test added only ConstantHighlighting, so the outline found here was put on the object by
  // that component, within a single step.
  auto* outline = marked->GetComponent<platform::OutlineHighlight>();
  ASSERT_TRUE(outline);
  EXPECT_EQ(outline->mode, platform::OutlineHighlight::Constant);
  // Asks for the colour at the current unscaled time, which is what is drawn at this moment, and
  // not for a stored setting.
  EXPECT_EQ(outline->colorAt(s.world.time().unscaledTime), (platform::Color{0, 1, 1, 1}));
}

}  // namespace
