/*
 * Checks that session state belongs to a World: repeated Instance calls give the same object, and
 * another world starts from zero.
 */
#include "progress/game_manager.h"

#include <gtest/gtest.h>

#include "platform/world.h"

namespace {

TEST(GameManager, OneSessionStatePerRunCreatedOnFirstAccess) {
  platform::World world;
  GameManager* session = &GameManager::Instance(world);
  EXPECT_EQ(&GameManager::Instance(world), session);
  EXPECT_FALSE(session->Initialized);
  EXPECT_EQ(session->CurrentChallangeLevel, 0);
  EXPECT_FALSE(session->isChallangeLevel);
  EXPECT_EQ(session->videoShowCount, 0);
  EXPECT_EQ(GameManager::totalParkingLevels, 66);

  session->isChallangeLevel = true;
  session->CurrentChallangeLevel = 4;
  // TaskComplete must leave the flag and the level as they were set.
  session->TaskComplete();
  EXPECT_TRUE(GameManager::Instance(world).isChallangeLevel);
  EXPECT_EQ(GameManager::Instance(world).CurrentChallangeLevel, 4);
}

TEST(GameManager, SurvivesSceneLoadsButNotTheRun) {
  {
    platform::World world;
    world.scenes().registerScene("Empty", [](platform::World&) {});
    GameManager::Instance(world).videoShowCount = 3;
    world.scenes().LoadScene("Empty");
    // A frame runs before the count is read, so the check also covers work that a scene load
    // leaves for the next frame.
    world.RunFrame(1.0 / 60);
    EXPECT_EQ(GameManager::Instance(world).videoShowCount, 3);
  }
  platform::World nextRun;
  EXPECT_EQ(GameManager::Instance(nextRun).videoShowCount, 0);
}

}  // namespace
