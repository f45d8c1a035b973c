#include "progress/game_manager.h"

#include <gtest/gtest.h>

#include "platform/world.h"

namespace {

TEST(GameManager, OneSessionStatePerRunCreatedOnFirstAccess) {
  platform::World world;
  GameManager* session = GameManager::Instance();
  ASSERT_NE(session, nullptr);
  EXPECT_EQ(GameManager::Instance(), session);
  EXPECT_FALSE(session->Initialized);
  EXPECT_EQ(session->CurrentChallangeLevel, 0);
  EXPECT_FALSE(session->isChallangeLevel);
  EXPECT_EQ(session->videoShowCount, 0);
  EXPECT_EQ(GameManager::totalParkingLevels, 66);

  session->isChallangeLevel = true;
  session->CurrentChallangeLevel = 4;
  session->TaskComplete();
  EXPECT_TRUE(GameManager::Instance()->isChallangeLevel);
  EXPECT_EQ(GameManager::Instance()->CurrentChallangeLevel, 4);
}

TEST(GameManager, SurvivesSceneLoadsButNotTheRun) {
  {
    platform::World world;
    world.scenes().registerScene("Empty", [](platform::World&) {});
    GameManager::Instance()->videoShowCount = 3;
    world.scenes().LoadScene("Empty");
    world.RunFrame(1.0 / 60);
    EXPECT_EQ(GameManager::Instance()->videoShowCount, 3);
  }
  EXPECT_EQ(GameManager::Instance(), nullptr);
  platform::World nextRun;
  EXPECT_EQ(GameManager::Instance()->videoShowCount, 0);
}

}  // namespace
