// Every shipped level, played in the real puzzle scene with its physics by
// the solver's shortest solution, through pointer swipes only. A level that
// fails here is a defect of the level or of the solver's model of the game.
#include <gtest/gtest.h>

#include <string>

#include "app/autoplay/solution_player.h"
#include "puzzle_world/level_asset_list.h"
#include "puzzle_world/movement_script.h"
#include "rules_fixture.h"

namespace {

using puzzle_testing::RulesScene;

// Ten minutes of game time at most.
constexpr int kMaxFrames = 60 * 60 * 10;

std::vector<int> shippedIndices() {
  std::vector<int> indices;
  for (int i = 0; i < LevelAssetList::kRegularLevels; ++i) indices.push_back(i);
  for (int c = 0; c < LevelAssetList::kChallengeLevels; ++c)
    indices.push_back(LevelAssetList::kFirstChallengeIndex + c);
  return indices;
}

class ShippedLevel : public testing::TestWithParam<int> {};

TEST_P(ShippedLevel, IsWonByItsShortestSolutionThroughSwipes) {
  const int index = GetParam();
  const bool challenge = index >= LevelAssetList::kFirstChallengeIndex;
  RulesScene s;
  if (challenge) {
    s.loadShippedChallenge(index - LevelAssetList::kFirstChallengeIndex + 1);
  } else {
    s.loadShippedLevel(index + 1);
  }
  ASSERT_TRUE(s.runUntilBuilt());
  const int budget = s.lf().totalMoves;
  const bool boss = s.lf().isBossLevel;
  MovementScript* carOut = nullptr;
  for (MovementScript* m : s.vehicles())
    if (m->isCarOutVehicle) carOut = m;
  ASSERT_EQ(carOut != nullptr, challenge);
  platform::Ref<MovementScript> carOutRef(carOut);

  auto* player = s.world.CreateObject("Autoplay")->AddComponent<SolutionPlayer>();
  player->assetIndex = index;
  ASSERT_TRUE(s.run.runUntil([&] { return player->finished(); }, kMaxFrames));
  EXPECT_EQ(player->outcome(), SolutionPlayer::Outcome::Won) << player->problem();
  EXPECT_EQ(player->movesMade(), player->movesPlanned());
  if (boss) {
    EXPECT_LE(player->movesMade(), budget);
  }
  // A challenge is won by its car-out vehicle leaving the lot.
  if (challenge && carOutRef) {
    EXPECT_TRUE(carOutRef->boundaryFlag);
  }
}

INSTANTIATE_TEST_SUITE_P(Assets, ShippedLevel, testing::ValuesIn(shippedIndices()),
                         [](const testing::TestParamInfo<int>& info) {
                           return LevelAssetList::FileName(info.param).substr(0, 9);
                         });

}  // namespace
