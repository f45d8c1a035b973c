/*
 * Tests the analytics service of a world: its delayed dependency check, and the events and user
 * properties it records. An event passes from LogEvent() into a list in memory, a plain log line
 * and, when the world has a data directory, one JSON line in a file. Collection has to be switched
 * on first, or nothing is kept. Time moves only when a test steps the runner, so delays and
 * recorded times can be checked exactly.
 */
#include "platform/analytics/analytics_service.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>
#include <vector>

#include "platform/files.h"
#include "platform/headless_runner.h"
#include "platform/world.h"
#include "support/log_capture.h"
#include "support/temp_dir.h"

using platform::AnalyticsService;
using platform::DependencyStatus;

namespace {

// Frames of a quarter second keep the recorded times exact in binary.
constexpr double kFrame = 0.25;

struct AnalyticsServiceTest : ::testing::Test {
  // The order of these members matters: the world is built on the directory, and the runner and
  // the service refer to the world. They are destroyed in reverse, so the directory goes last.
  testing_support::TempDir dir;
  testing_support::LogCapture log;
  platform::World world{{.dataDir = dir.path()}};
  platform::HeadlessRunner run{world, kFrame};
  AnalyticsService& service = AnalyticsService::of(world);

  std::vector<std::string> fileLines() const {
    std::vector<std::string> lines;
    auto content = platform::ReadFile(dir.file(AnalyticsService::kEventsFileName));
    // A file that does not exist gives an empty list, just as an empty file does.
    if (!content) return lines;
    std::istringstream in(*content);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
  }
};

TEST_F(AnalyticsServiceTest, OneServicePerWorldKeptAsItsSharedObject) {
  EXPECT_EQ(&AnalyticsService::of(world), &service);
  // The world holds the service as a shared object, so both ways of asking lead to the same one.
  EXPECT_EQ(world.shared<AnalyticsService>().get(), &service);
}

TEST_F(AnalyticsServiceTest, DependencyCheckAnswersOnALaterFrameEvenWhilePaused) {
  run.step();
  world.time().timeScale = 0;
  std::vector<DependencyStatus> answers;
  // A delay of 0.5 s is two frames of 0.25 s: no answer after the first, the answer after the
  // second. The game clock stands still meanwhile, so the delay runs on real time.
  service.setAnswerDelayForTesting(0.5);
  service.CheckAndFixDependenciesAsync([&](DependencyStatus s) { answers.push_back(s); });
  EXPECT_TRUE(answers.empty());
  run.step();
  EXPECT_TRUE(answers.empty());
  run.step();
  ASSERT_EQ(answers.size(), 1u);
  EXPECT_EQ(answers[0], DependencyStatus::Available);
  // Further frames must not repeat the answer.
  run.step(8);
  EXPECT_EQ(answers.size(), 1u);
  EXPECT_EQ(service.dependencyChecks(), 1);
}

TEST_F(AnalyticsServiceTest, TheTestSwitchChangesTheAnswerAndItSurvivesASceneLoad) {
  world.scenes().registerScene("Next", [](platform::World&) {});
  std::optional<DependencyStatus> answer;
  service.setDependencyStatusForTesting(DependencyStatus::UnavailableUpdateRequired);
  // Answers after the load at the end of the first frame.
  service.setAnswerDelayForTesting(0.4);
  service.CheckAndFixDependenciesAsync([&](DependencyStatus s) { answer = s; });
  world.scenes().LoadScene("Next");
  // The clock reaches 0.25 s, short of the 0.4 s delay, and the scene changes. The next frame
  // reaches 0.5 s and brings the answer, so the pending check was not lost with the old scene.
  run.step();
  EXPECT_FALSE(answer);
  EXPECT_EQ(world.scenes().loadCount(), 1);
  run.step();
  ASSERT_TRUE(answer);
  EXPECT_EQ(*answer, DependencyStatus::UnavailableUpdateRequired);
  EXPECT_EQ(platform::DependencyStatusName(*answer), "UnavailableUpdateRequired");
}

TEST_F(AnalyticsServiceTest, NothingIsRecordedWhileCollectionIsOff) {
  // A new service starts with collection off. These calls are dropped, not saved up for later, and
  // do not even create the file.
  service.LogEvent("menu_started", "menu_started", "started");
  service.SetUserProperty("tier", "free");
  EXPECT_TRUE(service.loggedEvents().empty());
  EXPECT_TRUE(service.userProperties().empty());
  EXPECT_FALSE(platform::FileExists(dir.file(AnalyticsService::kEventsFileName)));
  EXPECT_FALSE(log.contains("menu_started"));
}

TEST_F(AnalyticsServiceTest, EachEventIsOneJsonLineWithTheRealTimeAndAPlainLogLine) {
  service.SetAnalyticsCollectionEnabled(true);
  world.time().timeScale = 0;
  // Two frames put the first event at 0.5 s and three more put the second at 1.25 s, although the
  // game clock is stopped.
  run.step(2);
  service.LogEvent("pj_level_started7", "pj_level_started7", "started");
  run.step(3);
  service.LogEvent("video_shown_three", "video_shown_three", "video_count 3");

  // The lines are compared as text, so the order of the keys and the lack of spaces are fixed too.
  EXPECT_EQ(fileLines(), (std::vector<std::string>{
                             R"({"time":0.5,"name":"pj_level_started7",)"
                             R"("parameter":"pj_level_started7","value":"started"})",
                             R"({"time":1.25,"name":"video_shown_three",)"
                             R"("parameter":"video_shown_three","value":"video_count 3"})",
                         }));
  ASSERT_EQ(service.loggedEvents().size(), 2u);
  EXPECT_DOUBLE_EQ(service.loggedEvents()[1].time, 1.25);
  EXPECT_EQ(service.loggedEvents()[1].value, "video_count 3");
  EXPECT_TRUE(log.contains(platform::LogLevel::Plain, "pj_level_started7"));
}

TEST_F(AnalyticsServiceTest, ValuesAreEscapedAndInvalidTextDoesNotBreakTheFile) {
  service.SetAnalyticsCollectionEnabled(true);
  // Holds a quote, a backslash, a line break, a tab and a control character. An unescaped line
  // break would split the event over two lines of the file.
  const std::string tricky = "say \"hi\"\\\n\tend\x01";
  service.LogEvent("e", "p", tricky);
  // These two bytes never occur in valid UTF-8. The event must still be written, with its readable
  // part intact, and must not stop the one after it.
  service.LogEvent("bad", "p", std::string("\xff\xfe broken"));
  service.LogEvent("after", "p", "v");

  auto lines = fileLines();
  ASSERT_EQ(lines.size(), 3u);
  auto first = nlohmann::json::parse(lines[0]);
  EXPECT_EQ(first["value"], tricky);
  auto second = nlohmann::json::parse(lines[1]);
  EXPECT_EQ(second["name"], "bad");
  EXPECT_NE(second["value"].get<std::string>().find("broken"), std::string::npos);
  EXPECT_EQ(nlohmann::json::parse(lines[2])["name"], "after");
}

TEST_F(AnalyticsServiceTest, UserPropertiesAreKeptOnceCollectionIsOn) {
  service.SetAnalyticsCollectionEnabled(true);
  service.SetUserProperty("tier", "free");
  service.SetUserProperty("tier", "paid");
  // Setting a property again replaces its value.
  EXPECT_EQ(service.userProperties().at("tier"), "paid");
}

TEST(AnalyticsServiceWithoutDataDir, KeepsEventsInMemoryOnly) {
  testing_support::LogCapture log;
  platform::World world;
  AnalyticsService& service = AnalyticsService::of(world);
  service.SetAnalyticsCollectionEnabled(true);
  service.LogEvent("menu_ended", "menu_ended", "ended");
  EXPECT_TRUE(service.eventsFilePath().empty());
  ASSERT_EQ(service.loggedEvents().size(), 1u);
  // Running without a data directory is a normal case, so it is not worth a warning.
  EXPECT_EQ(log.count(platform::LogLevel::Warning), 0);
}

}  // namespace
