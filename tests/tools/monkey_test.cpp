// A short run of the random player over every scene, as a new player and as
// one who reached level 40 with coins to spend (so the lot-management mode
// is open): it must visit the scenes, play levels to positions the search
// checks, and find nothing.
#include "monkey/monkey.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "monkey/monkey_options.h"
#include "monkey/progress_watch.h"
#include "platform/world.h"
#include "progress/gsf_save_load.h"
#include "progress/save_data.h"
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

// What the game logs as it first starts is checked like every later line: a
// returning player's save that cannot be read (a folder where the file
// belongs) is logged while the first start reads it back, before any step.
TEST(MonkeyChecks, AnErrorLoggedAtTheFirstStartIsAFinding) {
  testing_support::TempDir dir;
  std::filesystem::create_directory(dir.file(GSF_SaveLoad::kSaveFileName));
  monkey::MonkeyOptions o;
  o.startLevel = 40;
  o.startCoins = 100;
  o.minutes = 0.05;
  o.dataDir = dir.path();
  const monkey::MonkeyReport r = monkey::RunMonkey(o);
  bool said = false;
  for (const monkey::Finding& f : r.findings)
    said = said || (f.what.find("error logged") != std::string::npos &&
                    f.what.find("cannot be read") != std::string::npos);
  EXPECT_TRUE(said) << monkey::Describe(r);
}

// Winning the last level completes the mode and starts the levels again at
// 1: no level lost (the player counted 66 -> 1 as one). A level that falls
// within a round still is.
TEST(MonkeyChecks, FinishingTheLastLevelLosesNoLevel) {
  testing_support::TempDir dir;
  platform::World world{platform::WorldOptions{dir.path()}};
  SaveData& save = SaveData::Publish(world);
  save.ParkingLevel = 66;
  const monkey::ProgressSnapshot last = monkey::ReadProgress(world);
  save.ParkingLevel = 1;
  save.ZazurirEvuModeCompleted = true;
  const monkey::ProgressSnapshot again = monkey::ReadProgress(world);
  EXPECT_TRUE(monkey::Losses(last, again).empty());
  save.ParkingLevel = 4;
  const monkey::ProgressSnapshot fourth = monkey::ReadProgress(world);
  save.ParkingLevel = 3;
  ASSERT_EQ(monkey::Losses(fourth, monkey::ReadProgress(world)).size(), 1u);
  EXPECT_EQ(monkey::Losses(again, fourth).size(), 0u);
}

// The game is repeatable frame for frame: one seed plays the same game
// whatever lies on the heap, so nothing in it may order by address (the
// second run's objects land between blocks of other sizes, in another
// order) nor depend on the save writer's thread or a clock.
TEST(MonkeyRepeats, TheSameSeedPlaysTheSameGameWhateverTheHeapHolds) {
  auto play = [] {
    testing_support::TempDir dir;
    monkey::MonkeyOptions o;
    o.seed = 11;
    o.startLevel = 40;
    o.startCoins = 20000;
    o.minutes = 3;
    o.dataDir = dir.path();
    return monkey::RunMonkey(o);
  };
  const monkey::MonkeyReport first = play();
  // Blocks of many sizes, every other one freed: the holes take the next
  // run's objects out of the order a clean heap gives them.
  std::vector<std::unique_ptr<char[]>> blocks;
  for (int i = 0; i < 4000; ++i) blocks.emplace_back(new char[16 + (i * 37) % 700]);
  for (size_t i = 0; i < blocks.size(); i += 2) blocks[i].reset();
  const monkey::MonkeyReport second = play();
  EXPECT_EQ(first.steps, second.steps);
  EXPECT_EQ(first.digest, second.digest) << monkey::Describe(first) << monkey::Describe(second);
}

// Its command line, as the game's: every option read; a bad value (a
// "nan" of minutes once ran no step and exited 0) is one line and code 2.
TEST(MonkeyOptions, ReadsEveryOption) {
  const monkey::MonkeyOptionsResult r = monkey::ParseMonkeyOptions(
      {"--seed", "7", "--minutes", "2.5", "--data-dir", "/tmp/m", "--window", "960x540", "--level",
       "40", "--coins", "20000", "--script", "/tmp/m.input", "--declare", "a", "--declare", "b"});
  ASSERT_TRUE(r.options) << r.message;
  const monkey::MonkeyOptions& o = *r.options;
  EXPECT_EQ(o.seed, 7u);
  EXPECT_EQ(o.minutes, 2.5);
  EXPECT_EQ(o.dataDir, "/tmp/m");
  EXPECT_EQ(o.width, 960);
  EXPECT_EQ(o.height, 540);
  EXPECT_EQ(o.startLevel, 40);
  EXPECT_EQ(o.startCoins, 20000);
  EXPECT_EQ(o.scriptFile, "/tmp/m.input");
  EXPECT_EQ(o.declaredErrors, (std::vector<std::string>{"a", "b"}));
  const monkey::MonkeyOptionsResult help = monkey::ParseMonkeyOptions({"--minutes", "nan", "-h"});
  EXPECT_EQ(help.exitCode, 2) << "the bad value comes first";
  EXPECT_TRUE(monkey::ParseMonkeyOptions({"--help"}).toStdout);
}

TEST(MonkeyOptions, ABadValueIsOneLineAndCodeTwo) {
  const std::vector<std::vector<std::string>> cases = {
      {"--minutes", "nan"},
      {"--minutes", "-nan"},
      {"--minutes", "inf"},
      {"--minutes", "1e400"},
      {"--minutes", "0"},
      {"--minutes", "-3"},
      {"--minutes", "3m"},
      {"--minutes", ""},
      {"--minutes"},
      {"--seed", "abc"},
      {"--seed", "-1"},
      {"--window", "960"},
      {"--window", "0x540"},
      {"--window", "axb"},
      {"--level", "0"},
      {"--level", "67"},
      {"--level", "nan"},
      {"--coins", "-5"},
      {"--level", "3", "--coins", "many"},
      {"--coins", "100"},
      {"--data-dir", ""},
      {"--frobnicate"},
  };
  for (const auto& args : cases) {
    SCOPED_TRACE(args.front() + " " + (args.size() > 1 ? args.back() : ""));
    const monkey::MonkeyOptionsResult r = monkey::ParseMonkeyOptions(args);
    EXPECT_FALSE(r.options);
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_FALSE(r.toStdout);
    EXPECT_EQ(r.message.find('\n'), std::string::npos);
    EXPECT_EQ(r.message.rfind("monkey: ", 0), 0u) << r.message;
  }
}

}  // namespace
