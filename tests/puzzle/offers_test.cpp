// Rewarded offers in the real scene on simulated ad networks: the revive
// after a pedestrian hit, extra moves on a boss level, skipping a level,
// doubled coins; each reward at most once per watched video, nothing for a
// skipped one.
#include <gtest/gtest.h>

#include <algorithm>

#include "ads/my_ads_manager.h"
#include "ads/native_banner.h"
#include "platform/files.h"
#include "progress/gsf_save_load.h"
#include "progress/save_data.h"
#include "puzzle_world/movement_script.h"
#include "puzzle_world/puzzle_tags.h"
#include "puzzle_world/waypoints.h"
#include "rules_fixture.h"

namespace {

using platform::Vec2;
using puzzle_testing::Ads;
using puzzle_testing::RulesScene;
using puzzle_testing::TestLevel;

constexpr Vec2 kUp{0, 40};
constexpr Vec2 kDown{0, -40};

SaveData& save(RulesScene& s) {
  return *SaveData::Instance(s.world);
}

// `count` cars facing +z, the first driving up column 3 into a pedestrian at row 6.
LevelData hitLevel(int count) {
  TestLevel t;
  t.vehicle(lot_grid::kCar, 3, 1, "+z");
  for (int i = 1; i < count; ++i) t.vehicle(lot_grid::kCar, (i - 1) * 2 % 3 == 0 ? 0 : 5, 0, "+z");
  t.pedestrian(0, {{3, 6}});
  return t.data;
}

LevelData cars(int count) {
  TestLevel t;
  for (int i = 0; i < count; ++i) t.vehicle(lot_grid::kCar, i, 0, "+z");
  return t.data;
}

bool hitPedestrian(RulesScene& s) {
  MovementScript* car = s.vehicle(0);
  s.swipe(*car, kUp);
  return s.run.runUntil([&] { return car->hasHitTheGranny; }, 200);
}

bool driveAllOut(RulesScene& s, Vec2 swipe = kUp) {
  for (MovementScript* v : s.vehicles()) {
    s.swipe(*v, swipe);
    if (!s.run.runUntil([&] { return v->boundaryFlag; }, 300)) return false;
  }
  return s.run.runUntil([&] { return s.lf().flag; }, 600);
}

// A boss level with `moves` moves: car 0 drives out freely, car 1 is boxed
// in by car 2 ahead of it.
LevelData bossLevel(int moves) {
  TestLevel t;
  t.vehicle(lot_grid::kCar, 0, 0, "+z").vehicle(lot_grid::kCar, 3, 0, "+z");
  t.vehicle(lot_grid::kCar, 3, 5, "+x").boss(moves);
  return t.data;
}

// ---------------------------------------------------------------- revive

TEST(Revive, TheLastVehicleGoesBackWhereItWasSelectedAndTheLevelGoesOn) {
  RulesScene s(Ads::VideosFill);
  s.start(5, hitLevel(1));
  MovementScript* car = s.vehicle(0);
  const platform::Vec3 start = car->transform().localPosition;
  ASSERT_TRUE(hitPedestrian(s));
  GameplayHandler& gh = s.gh();
  ASSERT_TRUE(gh.revivePenal->activeSelf());
  EXPECT_TRUE(gh.reviveToResetBtn->activeSelf());
  EXPECT_FALSE(gh.reviveForMovesBtn->activeSelf());
  EXPECT_TRUE(gh.snapshotOnHit->activeSelf());
  EXPECT_TRUE(gh.isRevive);
  EXPECT_TRUE(gh.reviveUsed);
  // No failure while the offer is open.
  s.run.stepSeconds(1.5);
  EXPECT_FALSE(gh.failPanel->activeSelf());
  RulesScene::click(gh.reviveToResetBtn);
  ASSERT_TRUE(s.watchVideo());
  EXPECT_FALSE(gh.revivePenal->activeSelf());
  EXPECT_FALSE(gh.isRevive);
  EXPECT_FALSE(gh.reviveUsed);
  EXPECT_FALSE(s.lf().flag);
  EXPECT_EQ(s.world.time().timeScale, 1);
  EXPECT_EQ(car->gameObject().tag, puzzle_tags::kDraggable);
  EXPECT_LT(glm::distance(car->transform().localPosition, start), 0.01f);
  // Another hit is offered a revive again; this time the car backs out and wins.
  s.run.stepSeconds(0.5);
  ASSERT_TRUE(driveAllOut(s, kDown));
  s.run.stepSeconds(2.1);
  EXPECT_TRUE(s.gh().completePanel->activeSelf());
}

TEST(Revive, OneOfSeveralVehiclesIsTakenOffAndCountsAsGone) {
  RulesScene s(Ads::VideosFill);
  s.start(5, hitLevel(3));
  ASSERT_TRUE(hitPedestrian(s));
  platform::Ref<platform::GameObject> hit(&s.vehicle(0)->gameObject());
  // Pressed twice before the video ends: still one revive for the one video.
  RulesScene::click(s.gh().reviveToResetBtn);
  RulesScene::click(s.gh().reviveToResetBtn);
  ASSERT_TRUE(s.watchVideo());
  EXPECT_FALSE(hit);
  EXPECT_EQ(s.lf().vehiclesParked, 1);
  EXPECT_FALSE(s.lf().flag);
  // The second-to-last leaving does not win; the last one does.
  ASSERT_EQ(s.vehicles().size(), 2u);
  MovementScript* second = s.vehicle(0);
  s.swipe(*second, kUp);
  ASSERT_TRUE(s.run.runUntil([&] { return s.lf().vehiclesParked == 2; }, 600));
  EXPECT_FALSE(s.lf().flag);
  ASSERT_TRUE(driveAllOut(s));
  EXPECT_EQ(s.lf().vehiclesParked, 3);
}

TEST(Revive, ActsOnTheVehicleThatHitNotOnOneTouchedAfterAndThePedestrianWalksOn) {
  RulesScene s(Ads::VideosFill);
  s.start(5, hitLevel(3));
  MovementScript* hitter = s.vehicle(0);
  MovementScript* touched = s.vehicle(1);
  platform::Ref<platform::GameObject> hitterRef(&hitter->gameObject());
  s.swipe(*hitter, kUp);
  // The player taps another vehicle while the first still drives.
  ASSERT_FALSE(hitter->hasHitTheGranny);
  s.run.tap(s.screenOf(*touched));
  ASSERT_EQ(s.gh().lastVehicle.get(), &touched->gameObject());
  ASSERT_TRUE(s.run.runUntil([&] { return hitter->hasHitTheGranny; }, 200));
  Waypoints* walker = s.world.FindObjectOfType<Waypoints>();
  ASSERT_NE(walker, nullptr);
  EXPECT_TRUE(walker->knockedDown());
  RulesScene::click(s.gh().reviveToResetBtn);
  ASSERT_TRUE(s.watchVideo());
  s.run.step();
  // The vehicle that hit is taken off and counts as gone; the one touched stays.
  EXPECT_FALSE(hitterRef);
  EXPECT_EQ(s.lf().vehiclesParked, 1);
  EXPECT_EQ(touched->gameObject().tag, puzzle_tags::kDraggable);
  EXPECT_FALSE(touched->hasHitTheGranny);
  // The pedestrian is up again, and the level can still be won.
  EXPECT_FALSE(walker->knockedDown());
  EXPECT_FALSE(walker->stopMove);
  ASSERT_TRUE(driveAllOut(s, kDown));
  EXPECT_EQ(s.lf().vehiclesParked, s.lf().totalVehicles);
  s.run.stepSeconds(2.1);
  EXPECT_TRUE(s.gh().completePanel->activeSelf());
}

// The car-out vehicle already on its way out when another vehicle hits a
// pedestrian: passing the exit barrier with the offer open wins the
// challenge (the offer goes), as it would without the hit.
TEST(Revive, ACarOutVehicleLeavingWhileTheOfferIsOpenWinsTheChallenge) {
  RulesScene s(Ads::VideosFill);
  TestLevel t;
  t.vehicle(lot_grid::kCarOut, 0, 5, "+z").vehicle(lot_grid::kCar, 3, 4, "+z").carOut();
  t.pedestrian(0, {{3, 7}});
  s.startChallenge(1, t.data);
  MovementScript* carOut = s.vehicle(0);
  MovementScript* car = s.vehicle(1);
  ASSERT_TRUE(carOut->isCarOutVehicle);
  s.swipe(*carOut, kUp);
  s.swipe(*car, kUp);
  ASSERT_TRUE(s.run.runUntil([&] { return car->hasHitTheGranny; }, 300));
  ASSERT_TRUE(s.gh().revivePenal->activeSelf());
  ASSERT_EQ(s.lf().vehiclesParked, 0) << "the car-out vehicle left before the hit";
  ASSERT_TRUE(s.run.runUntil([&] { return s.lf().vehiclesParked == 1; }, 600));
  EXPECT_EQ(s.gh().WinSound->playCount(), 1);
  s.run.stepSeconds(2.1);
  EXPECT_TRUE(s.gh().completePanel->activeSelf());
  EXPECT_FALSE(s.gh().revivePenal->activeSelf());
  EXPECT_FALSE(s.gh().failPanel->activeSelf());
  EXPECT_TRUE(s.gh().challangeCompleteBtns->activeSelf());
  EXPECT_EQ(save(s).Coins, 800);
  EXPECT_EQ(s.world.prefs().GetInt("ChallangeCleared1"), 1);
  // No failure follows, and the win is paid once.
  s.run.stepSeconds(3);
  EXPECT_FALSE(s.gh().failPanel->activeSelf());
  EXPECT_EQ(save(s).Coins, 800);
  EXPECT_FALSE(s.sent("pj_challangelevel_failed_1", "failed"));
}

// Two vehicles on their way to pedestrians: the second hits while the offer
// for the first is open. After the revive it is put back where it was
// selected, selectable again, and the level can be won.
TEST(Revive, ASecondVehicleThatHitsWhileTheOfferIsOpenIsPutBackByTheRevive) {
  RulesScene s(Ads::VideosFill);
  TestLevel t;
  t.vehicle(lot_grid::kCar, 3, 4, "+z").vehicle(lot_grid::kCar, 0, 0, "+z");
  t.vehicle(lot_grid::kCar, 5, 0, "+z");
  t.pedestrian(0, {{3, 7}}).pedestrian(0, {{0, 6}});
  s.start(5, t.data);
  MovementScript* first = s.vehicle(0);
  MovementScript* second = s.vehicle(1);
  const platform::Vec3 secondStart = second->transform().localPosition;
  s.swipe(*second, kUp);
  s.swipe(*first, kUp);
  ASSERT_TRUE(s.run.runUntil([&] { return first->hasHitTheGranny; }, 300));
  ASSERT_FALSE(second->hasHitTheGranny) << "the second vehicle hit first";
  ASSERT_TRUE(s.run.runUntil([&] { return second->hasHitTheGranny; }, 300));
  ASSERT_TRUE(s.gh().revivePenal->activeSelf());
  RulesScene::click(s.gh().reviveToResetBtn);
  ASSERT_TRUE(s.watchVideo());
  s.run.step();
  EXPECT_EQ(s.lf().vehiclesParked, 1);
  ASSERT_EQ(s.vehicles().size(), 2u);
  EXPECT_EQ(second->gameObject().tag, puzzle_tags::kDraggable);
  EXPECT_FALSE(second->hasHitTheGranny);
  EXPECT_LT(glm::distance(second->transform().localPosition, secondStart), 0.01f);
  // Both left back out of the lot: won.
  ASSERT_TRUE(driveAllOut(s, kDown));
  s.run.stepSeconds(2.1);
  EXPECT_TRUE(s.gh().completePanel->activeSelf());
}

// On a boss level the moves offer opens after a collision with no moves
// left, while an earlier move still drives into a pedestrian: the extra
// moves put that vehicle back too.
TEST(BossMoves, AVehicleThatHitsWhileTheMovesOfferIsOpenIsPutBackByTheMoves) {
  RulesScene s(Ads::VideosFill);
  // The largest lot: the first car has a long way to the pedestrian; the
  // second is boxed in by the third.
  TestLevel t(2);
  t.vehicle(lot_grid::kCar, 0, 0, "+z").vehicle(lot_grid::kCar, 3, 0, "+z");
  t.vehicle(lot_grid::kCar, 3, 5, "+x").pedestrian(0, {{0, 11}}).boss(2);
  s.start(22, t.data);
  GameplayHandler& gh = s.gh();
  MovementScript* walker = s.vehicle(0);
  const platform::Vec3 start = walker->transform().localPosition;
  s.swipe(*walker, kUp);
  s.swipe(*s.vehicle(1), kUp);
  ASSERT_TRUE(s.run.runUntil([&] { return gh.revivePenal->activeSelf(); }, 600));
  ASSERT_TRUE(gh.reviveForMovesBtn->activeSelf());
  ASSERT_FALSE(walker->hasHitTheGranny) << "the hit came before the offer";
  ASSERT_TRUE(s.run.runUntil([&] { return walker->hasHitTheGranny; }, 600));
  RulesScene::click(gh.reviveForMovesBtn);
  ASSERT_TRUE(s.watchVideo());
  EXPECT_EQ(s.lf().totalMoves, 5);
  EXPECT_EQ(walker->gameObject().tag, puzzle_tags::kDraggable);
  EXPECT_LT(glm::distance(walker->transform().localPosition, start), 0.01f);
  // Back out, the boxed car too, and the third along its lane: won.
  ASSERT_TRUE(s.driveOut(0, kDown));
  ASSERT_TRUE(s.driveOut(0, kDown));
  ASSERT_TRUE(s.driveOut(0, {40, 0}));
  s.run.stepSeconds(2.1);
  EXPECT_TRUE(s.gh().completePanel->activeSelf());
}

TEST(Revive, ASkippedVideoEndsTheAttemptForGood) {
  RulesScene s(Ads::VideosFill);
  s.start(5, hitLevel(2));
  ASSERT_TRUE(hitPedestrian(s));
  RulesScene::click(s.gh().reviveToResetBtn);
  ASSERT_TRUE(s.watchVideo(true));
  EXPECT_EQ(s.lf().vehiclesParked, 0);
  s.run.stepSeconds(1);
  EXPECT_TRUE(s.gh().failPanel->activeSelf());
  EXPECT_FALSE(s.gh().revivePenal->activeSelf());
  EXPECT_EQ(s.world.time().timeScale, 1);
  // The panel's native banner was asked for with it.
  auto* native = s.gh().FailNativeBanner->GetComponent<NativeBanner>();
  ASSERT_NE(native, nullptr);
  EXPECT_NE(native->bannerView, nullptr);
  // The way on: retry.
  RulesScene::click(s.gh().levelFailButtons->findChild("RetryButton"));
  ASSERT_TRUE(s.reloaded());
  EXPECT_TRUE(s.runUntilBuilt());
}

TEST(Revive, AfterASkippedReviveALaterVideoGrantsOnlyItsOwnOffer) {
  RulesScene s(Ads::VideosFill);
  s.assets->set(5, cars(1));
  s.start(5, hitLevel(2));
  ASSERT_TRUE(hitPedestrian(s));
  RulesScene::click(s.gh().reviveToResetBtn);
  ASSERT_TRUE(s.watchVideo(true));
  s.run.stepSeconds(1);
  ASSERT_TRUE(s.gh().failPanel->activeSelf());
  // The revive no longer waits for a video.
  EXPECT_EQ(s.facade()->onRewardedVideoCompleteEvent.size(), 0u);
  s.run.stepSeconds(2);
  // The failure panel's skip: this video skips the level and revives nothing.
  RulesScene::click(s.gh().onfailScreenSkipLevelButton);
  EXPECT_EQ(s.facade()->onRewardedVideoCompleteEvent.size(), 1u);
  ASSERT_TRUE(s.watchVideo());
  EXPECT_EQ(save(s).ParkingLevel, 6);
  EXPECT_TRUE(s.runUntilBuilt());
}

TEST(BossMoves, ASkippedExtraMovesVideoFailsTheLevel) {
  RulesScene s(Ads::VideosFill);
  s.start(22, bossLevel(1));
  GameplayHandler& gh = s.gh();
  s.swipe(*s.vehicle(0), kUp);
  ASSERT_TRUE(s.run.runUntil([&] { return gh.revivePenal->activeSelf(); }, 600));
  RulesScene::click(gh.reviveForMovesBtn);
  ASSERT_TRUE(s.watchVideo(true));
  EXPECT_EQ(s.lf().totalMoves, 0);
  EXPECT_TRUE(s.lf().flag);
  s.run.stepSeconds(1.1);
  EXPECT_TRUE(gh.failPanel->activeSelf());
  EXPECT_FALSE(gh.revivePenal->activeSelf());
  EXPECT_TRUE(gh.levelFailButtons->activeSelf());
  // Nothing is granted for it later either.
  EXPECT_EQ(s.facade()->onRewardedVideoCompleteEvent.size(), 0u);
}

TEST(Revive, DecliningTheOfferShowsTheFailurePanelWithItsWayOn) {
  RulesScene s(Ads::VideosFill);
  s.start(5, hitLevel(2));
  ASSERT_TRUE(hitPedestrian(s));
  RulesScene::click(s.gh().revivePenal->findChild("NoThanksButton"));
  s.run.stepSeconds(1.1);
  EXPECT_TRUE(s.gh().failPanel->activeSelf());
  EXPECT_FALSE(s.gh().revivePenal->activeSelf());
  EXPECT_TRUE(s.gh().levelFailButtons->activeSelf());
  // A video is available: the failure panel offers to skip the level.
  EXPECT_TRUE(s.gh().onfailScreenSkipLevelButton->activeSelf());
}

// ---------------------------------------------------------------- boss moves

TEST(BossMoves, OutOfMovesOnClearanceOpensTheOfferAndAVideoGivesFive) {
  RulesScene s(Ads::VideosFill);
  s.start(22, bossLevel(1));
  GameplayHandler& gh = s.gh();
  ASSERT_TRUE(s.lf().isBossLevel);
  MovementScript* free = s.vehicle(0);
  s.swipe(*free, kUp);
  EXPECT_EQ(s.lf().totalMoves, 0);
  EXPECT_EQ(gh.movesText->text, "0");
  ASSERT_TRUE(s.run.runUntil([&] { return s.lf().vehiclesParked == 1; }, 600));
  ASSERT_TRUE(s.run.runUntil([&] { return gh.revivePenal->activeSelf(); }, 5));
  EXPECT_TRUE(gh.reviveForMovesBtn->activeSelf());
  EXPECT_FALSE(gh.reviveToResetBtn->activeSelf());
  EXPECT_FALSE(gh.isRevive);
  RulesScene::click(gh.reviveForMovesBtn);
  ASSERT_TRUE(s.watchVideo());
  EXPECT_EQ(s.lf().totalMoves, 5);
  EXPECT_EQ(gh.movesText->text, "5");
  EXPECT_FALSE(gh.revivePenal->activeSelf());
  // The moves are not stored.
  GSF_SaveLoad::WaitForSaves(s.world);
  EXPECT_EQ(platform::ReadFile(GSF_SaveLoad::GetSavePath(s.world)).value_or("").find("totalMoves"),
            std::string::npos);
}

TEST(BossMoves, ACollisionWithNoMovesLeftOpensTheOfferOneSecondLater) {
  RulesScene s(Ads::VideosFill);
  s.start(22, bossLevel(1));
  GameplayHandler& gh = s.gh();
  MovementScript* boxed = s.vehicle(1);
  s.swipe(*boxed, kUp);
  ASSERT_EQ(s.lf().totalMoves, 0);
  // It drives into the car ahead, backs off and stops.
  ASSERT_TRUE(s.run.runUntil([&] { return !boxed->startMoving; }, 300));
  s.run.stepSeconds(0.8);
  EXPECT_FALSE(gh.revivePenal->activeSelf());
  ASSERT_TRUE(s.run.runUntil([&] { return gh.revivePenal->activeSelf(); }, 60));
  EXPECT_TRUE(gh.reviveForMovesBtn->activeSelf());
}

TEST(BossMoves, WithoutAVideoTheOfferSaysSoAndDecliningFails) {
  RulesScene s(Ads::NoVideos);
  s.start(22, bossLevel(1));
  GameplayHandler& gh = s.gh();
  s.swipe(*s.vehicle(0), kUp);
  ASSERT_TRUE(s.run.runUntil([&] { return gh.revivePenal->activeSelf(); }, 600));
  RulesScene::click(gh.reviveForMovesBtn);
  EXPECT_TRUE(gh.failToastMsg->gameObject().activeInHierarchy());
  EXPECT_EQ(gh.failToastMsg->text, "Video not available at the moment");
  EXPECT_EQ(s.lf().totalMoves, 0);
  RulesScene::click(gh.revivePenal->findChild("NoThanksButton"));
  s.run.stepSeconds(1.1);
  EXPECT_TRUE(gh.failPanel->activeSelf());
  s.run.stepSeconds(1.7);
  EXPECT_TRUE(s.sent("pj_level_failed22", "failed"));
}

// ---------------------------------------------------------------- what failed

// The second-chance panel says what happened: the hit, with its picture,
// or the moves run out, with theirs.
TEST(FailureReasons, TheSecondChanceShowsItsOwnPictureAndReason) {
  {
    RulesScene s(Ads::VideosFill);
    s.start(5, hitLevel(2));
    ASSERT_TRUE(hitPedestrian(s));
    GameplayHandler& gh = s.gh();
    ASSERT_TRUE(gh.revivePenal->activeSelf());
    EXPECT_TRUE(gh.snapshotOnHit->activeSelf());
    EXPECT_FALSE(gh.outOfMovesPicture->activeSelf());
    EXPECT_EQ(gh.reviveReasonText->text, "YOU HIT A PEDESTRIAN!");
  }
  RulesScene s(Ads::VideosFill);
  s.start(22, bossLevel(1));
  GameplayHandler& gh = s.gh();
  s.swipe(*s.vehicle(0), kUp);
  ASSERT_TRUE(s.run.runUntil([&] { return gh.revivePenal->activeSelf(); }, 600));
  EXPECT_FALSE(gh.snapshotOnHit->activeSelf());
  EXPECT_TRUE(gh.outOfMovesPicture->activeSelf());
  EXPECT_EQ(gh.reviveReasonText->text, "OUT OF MOVES!");
}

struct Failure {
  const char* how;
  Ads ads;
  int level;
  bool (*fail)(RulesScene&);
  bool outOfMoves;
};

bool declineOffer(RulesScene& s) {
  if (!s.gh().revivePenal->activeSelf()) return false;
  RulesScene::click(s.gh().revivePenal->findChild("NoThanksButton"));
  return true;
}

bool runOutOfMoves(RulesScene& s) {
  s.swipe(*s.vehicle(0), kUp);
  return s.run.runUntil([&] { return s.gh().revivePenal->activeSelf(); }, 600);
}

// Each way of failing ends on a failure panel with its own picture and words.
TEST(FailureReasons, TheFailurePanelSaysWhatFailed) {
  const Failure cases[] = {
      {"a hit without a video", Ads::NoVideos, 5, [](RulesScene& s) { return hitPedestrian(s); },
       false},
      {"a hit, the second chance declined", Ads::VideosFill, 5,
       [](RulesScene& s) { return hitPedestrian(s) && declineOffer(s); }, false},
      {"out of moves, the moves declined", Ads::VideosFill, 22,
       [](RulesScene& s) { return runOutOfMoves(s) && declineOffer(s); }, true},
      {"out of moves, the video skipped", Ads::VideosFill, 22,
       [](RulesScene& s) {
         if (!runOutOfMoves(s)) return false;
         RulesScene::click(s.gh().reviveForMovesBtn);
         return s.watchVideo(true);
       },
       true},
  };
  for (const Failure& c : cases) {
    SCOPED_TRACE(c.how);
    RulesScene s(c.ads);
    s.start(c.level, c.outOfMoves ? bossLevel(1) : hitLevel(2));
    ASSERT_TRUE(c.fail(s));
    s.run.stepSeconds(1.1);
    GameplayHandler& gh = s.gh();
    ASSERT_TRUE(gh.failPanel->activeSelf());
    EXPECT_EQ(gh.failReasonText->text, c.outOfMoves ? "OUT OF MOVES!" : "YOU HIT A PEDESTRIAN!");
    EXPECT_EQ(gh.failHitPicture->activeSelf(), !c.outOfMoves);
    EXPECT_EQ(gh.failMovesPicture->activeSelf(), c.outOfMoves);
    const auto& comments = c.outOfMoves ? gh.outOfMovesCommentsArr : gh.failCommentsArr;
    EXPECT_NE(std::find(comments.begin(), comments.end(), gh.failCommentText->text), comments.end())
        << gh.failCommentText->text;
    if (c.outOfMoves) {
      EXPECT_EQ(gh.failCommentText->text.find("ROAD"), std::string::npos);
      // Its one move took one of three vehicles out: on the way, not "so close".
      EXPECT_EQ(gh.failCommentText->text, gh.outOfMovesCommentsArr[1]);
    }
  }
}

// ---------------------------------------------------------------- skip level, double coins

TEST(SkipLevel, LevelTwelveSkipsToThirteen) {
  RulesScene s(Ads::VideosFill);
  s.assets->set(12, cars(1));
  s.start(12, cars(2));
  GameplayHandler& gh = s.gh();
  ASSERT_TRUE(s.run.runUntil([&] { return gh.inGameSkipLevelButton->activeSelf(); }, 120));
  RulesScene::click(gh.inGameSkipLevelButton);
  ASSERT_TRUE(s.watchVideo());
  EXPECT_EQ(save(s).ParkingLevel, 13);
  GSF_SaveLoad::WaitForSaves(s.world);
  EXPECT_NE(platform::ReadFile(GSF_SaveLoad::GetSavePath(s.world))
                .value_or("")
                .find("\"ParkingLevel\": 13"),
            std::string::npos);
  ASSERT_TRUE(s.runUntilBuilt());
  EXPECT_EQ(s.gh().levelNum, 13);
}

TEST(SkipLevel, TheLastLevelAndChallengesOfferNoSkip) {
  {
    RulesScene s(Ads::VideosFill);
    s.start(66, cars(1));
    s.run.stepSeconds(2);
    EXPECT_FALSE(s.gh().inGameSkipLevelButton->activeSelf());
  }
  RulesScene s(Ads::VideosFill);
  s.startChallenge(2, TestLevel().vehicle(lot_grid::kCarOut, 2, 0, "+z").carOut().data);
  s.run.stepSeconds(2);
  EXPECT_FALSE(s.gh().inGameSkipLevelButton->activeSelf());
}

TEST(DoubleCoins, SixVehiclesAddThreeHundredOncePerVideo) {
  RulesScene s(Ads::VideosFill);
  s.start(5, cars(6));
  ASSERT_TRUE(driveAllOut(s));
  s.run.stepSeconds(2.1);
  ASSERT_EQ(save(s).Coins, 300);
  // The interstitial after the win closes first.
  s.run.stepSeconds(1.5);
  // Two presses while the first video is on: one reward.
  platform::GameObject* twice = s.gh().levelCompleteBtns->findChild("DoubleCoinsButton");
  RulesScene::click(twice);
  RulesScene::click(twice);
  ASSERT_TRUE(s.watchVideo());
  EXPECT_EQ(save(s).Coins, 600);
  s.run.stepSeconds(2);
  EXPECT_EQ(s.gh().totalCoins->text, "600");
  GSF_SaveLoad::WaitForSaves(s.world);
  EXPECT_NE(
      platform::ReadFile(GSF_SaveLoad::GetSavePath(s.world)).value_or("").find("\"Coins\": 600"),
      std::string::npos);
}

// Once per completion: the doubled coins were paid again for every video
// watched (150, 300, 450 on level 1), and REWARD kept showing the first award.
TEST(DoubleCoins, PaysOncePerCompletionAndTheRewardShowsWhatWasPaid) {
  RulesScene s(Ads::VideosFill);
  s.start(5, cars(3));
  ASSERT_TRUE(driveAllOut(s));
  s.run.stepSeconds(2.1);
  ASSERT_EQ(save(s).Coins, 150);
  // The interstitial after the win closes, the labels finish counting.
  s.run.stepSeconds(2.5);
  GameplayHandler& gh = s.gh();
  EXPECT_EQ(gh.scoreText->text, "150");
  platform::GameObject* twice = gh.levelCompleteBtns->findChild("DoubleCoinsButton");
  RulesScene::click(twice);
  ASSERT_TRUE(s.watchVideo());
  EXPECT_EQ(save(s).Coins, 300);
  s.run.stepSeconds(2);
  EXPECT_EQ(gh.scoreText->text, "300");
  EXPECT_EQ(gh.totalCoins->text, "300");
  // The offer is gone, and asking for it again plays no video and pays nothing.
  EXPECT_FALSE(twice->activeInHierarchy());
  gh.onDoubleRewardBtn();
  EXPECT_FALSE(s.videoOnScreen());
  s.run.stepSeconds(2);
  EXPECT_EQ(save(s).Coins, 300);
  // A grant that still comes through (a video asked for twice) pays nothing more.
  gh.RewardMethodForDoubleCoins();
  EXPECT_EQ(save(s).Coins, 300);
  EXPECT_EQ(gh.scoreText->text, "300");
}

TEST(DoubleCoins, AVideoSkippedForOneOfferGrantsNothingLaterEither) {
  RulesScene s(Ads::VideosFill);
  s.assets->set(5, cars(1));
  s.start(5, cars(2));
  GameplayHandler& gh = s.gh();
  ASSERT_TRUE(s.run.runUntil([&] { return gh.inGameSkipLevelButton->activeSelf(); }, 120));
  RulesScene::click(gh.inGameSkipLevelButton);
  ASSERT_TRUE(s.watchVideo(true));
  EXPECT_EQ(save(s).ParkingLevel, 5);
  ASSERT_TRUE(driveAllOut(s));
  EXPECT_EQ(save(s).ParkingLevel, 6);
  s.run.stepSeconds(3);
  ASSERT_EQ(save(s).Coins, 100);
  RulesScene::click(gh.levelCompleteBtns->findChild("DoubleCoinsButton"));
  ASSERT_TRUE(s.watchVideo());
  // Only the doubled coins: the skipped offer does not come back with this video.
  EXPECT_EQ(save(s).Coins, 200);
  EXPECT_EQ(save(s).ParkingLevel, 6);
  EXPECT_FALSE(s.reloaded());
}

struct NoVideo {
  const char* offer;
  void (GameplayHandler::*press)();
  platform::Ref<platform::Text> GameplayHandler::*label;
  float red;
};

TEST(Offers, WithoutAVideoEachOfferSaysSoOnItsLabelAndChangesNothing) {
  const NoVideo cases[] = {
      {"skip", &GameplayHandler::onSkipLevelShowClick, &GameplayHandler::failToastMsg, 0},
      {"moves", &GameplayHandler::onReviveForExtraMovesBtn, &GameplayHandler::failToastMsg, 0},
      {"double", &GameplayHandler::onDoubleRewardBtn, &GameplayHandler::completeToastMsg, 0},
      {"power-up", &GameplayHandler::onRewardForPowerUpsBtn, &GameplayHandler::powerupToast, 1},
  };
  RulesScene s(Ads::NoVideos);
  s.start(5, cars(1));
  save(s).Coins = 40;
  for (const NoVideo& c : cases) {
    SCOPED_TRACE(c.offer);
    GameplayHandler& gh = s.gh();
    (gh.*c.press)();
    platform::Text& label = *(gh.*c.label);
    EXPECT_EQ(label.text, "Video not available at the moment");
    EXPECT_EQ(label.color.r, c.red);
    EXPECT_FALSE(s.videoOnScreen());
    s.run.stepSeconds(0.5);
    EXPECT_EQ(save(s).Coins, 40);
    EXPECT_EQ(save(s).ParkingLevel, 5);
  }
}

}  // namespace
