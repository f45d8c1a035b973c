// A short run of the random player over every scene, as a new player and as
// one who reached level 40 with coins to spend (so the lot-management mode
// is open): it must visit the scenes, play levels to positions the search
// checks, and find nothing.
#include "monkey/monkey.h"

#include <gtest/gtest.h>

#include "support/temp_dir.h"

namespace {

struct Case {
  std::uint64_t seed;
  int startLevel;
  int startCoins;
};

class MonkeyRun : public ::testing::TestWithParam<Case> {};

TEST_P(MonkeyRun, VisitsTheScenesAndFindsNothing) {
  testing_support::TempDir dir;
  monkey::MonkeyOptions o;
  o.seed = GetParam().seed;
  o.startLevel = GetParam().startLevel;
  o.startCoins = GetParam().startCoins;
  o.minutes = 6;
  o.dataDir = dir.path();
  const monkey::MonkeyReport r = monkey::RunMonkey(o);
  SCOPED_TRACE(monkey::Describe(r));
  EXPECT_GE(r.gameMinutes, 6);
  for (const char* scene : {"Consent", "SplashScreen", "MainMenu", "ZazurirEvu"})
    EXPECT_GT(r.scenes.count(scene), 0u) << scene;
  EXPECT_GT(r.positionsChecked, 0);
  for (const monkey::Finding& f : r.findings)
    ADD_FAILURE() << "step " << f.step << " (" << f.scene << "): " << f.what;
}

INSTANTIATE_TEST_SUITE_P(Players, MonkeyRun,
                         ::testing::Values(Case{1, 0, 0}, Case{3, 0, 0}, Case{5, 40, 20000},
                                           Case{6, 40, 20000}),
                         [](const auto& info) {
                           return "seed" + std::to_string(info.param.seed) +
                                  (info.param.startLevel ? "AtLevel40" : "New");
                         });

}  // namespace
