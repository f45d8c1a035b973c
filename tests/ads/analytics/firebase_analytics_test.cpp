/*
 * Steps the analytics gateway frame by frame in a headless world and checks what reaches the
 * platform's analytics service, its event file and the log. The fixture builds a new world and
 * gateway for each test; a test raises events through FirebaseAnalytics, steps frames and reads
 * the service back. The gateway's start wait follows the game clock, while the delay of an event
 * follows real time. Readiness counts when an event comes due, not when it is raised, so the order
 * of raising and stepping decides what is sent.
 */
#include "ads/analytics/firebase_analytics.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "ads/analytics/analytics_events.h"
#include "platform/analytics/analytics_service.h"
#include "platform/files.h"
#include "platform/game_object.h"
#include "platform/headless_runner.h"
#include "platform/world.h"
#include "support/log_capture.h"
#include "support/temp_dir.h"

using platform::AnalyticsService;
using platform::DependencyStatus;
using platform::LogLevel;

namespace {

// 0.6 x 60 = 36, so an event is still held back after 35 frames and goes out on the 36th.
constexpr int kFramesPerEventDelay = 36;  // 0.6 s at 60 frames per second

// Members are initialised in this order and rely on it: the world takes its data folder from dir,
// and the runner, the service and the gateway all come from the world. Destruction runs backwards,
// so the folder outlives the world that writes to it.
struct GatewayTest : ::testing::Test {
  testing_support::TempDir dir;
  testing_support::LogCapture log;
  platform::World world{{.dataDir = dir.path()}};
  platform::HeadlessRunner run{world};
  AnalyticsService& service = AnalyticsService::of(world);
  platform::GameObject* gatewayObject = CreateAnalyticsGateway(world);

  // Gives up after 60 frames, one second at 60 frames per second. A test that slows the service's
  // answer has to step further itself.
  bool becomeReady() {
    return run.runUntil([this] { return FirebaseAnalytics::isReady(world); }, 60);
  }
  // A missing file gives no lines, just as an empty one does, so a test that must tell them apart
  // asks FileExists instead.
  std::vector<std::string> fileLines() const {
    std::vector<std::string> lines;
    auto content = platform::ReadFile(dir.file(AnalyticsService::kEventsFileName));
    if (!content) return lines;
    std::istringstream in(*content);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
  }
  std::vector<std::string> sentNames() const {
    std::vector<std::string> names;
    for (const auto& e : service.loggedEvents()) names.push_back(e.name);
    return names;
  }
};

TEST_F(GatewayTest, RegistersAndBecomesReadyAfterItsStartWaitAndTheServiceAnswer) {
  EXPECT_EQ(FirebaseAnalytics::instance(world), gatewayObject->GetComponent<FirebaseAnalytics>());
  EXPECT_TRUE(gatewayObject->dontDestroyOnLoad());
  run.stepSeconds(0.1);
  EXPECT_EQ(service.dependencyChecks(), 0);
  EXPECT_FALSE(FirebaseAnalytics::isReady(world));
  ASSERT_TRUE(becomeReady());
  EXPECT_TRUE(service.analyticsCollectionEnabled());
  EXPECT_EQ(service.dependencyChecks(), 1);
  EXPECT_EQ(log.count(LogLevel::Error), 0);
}

TEST_F(GatewayTest, TheStartWaitIsOnTheGameClock) {
  // Two seconds of frames pass with the game clock stopped, and the start wait must not move on.
  world.time().timeScale = 0;
  run.stepSeconds(2);
  EXPECT_EQ(service.dependencyChecks(), 0);
  world.time().timeScale = 1;
  EXPECT_TRUE(becomeReady());
}

TEST_F(GatewayTest, AnEventRaisedWhileThePuzzleIsPausedGoesOutPointSixRealSecondsLater) {
  ASSERT_TRUE(becomeReady());
  world.time().timeScale = 0;
  const double raisedAt = world.time().unscaledTime;
  FirebaseAnalytics::Event(world, "pj_level_failed3", "pj_level_failed3", "failed");
  run.step(kFramesPerEventDelay - 1);
  EXPECT_TRUE(service.loggedEvents().empty());
  run.step();
  ASSERT_EQ(service.loggedEvents().size(), 1u);
  const auto& sent = service.loggedEvents()[0];
  EXPECT_NEAR(sent.time, raisedAt + FirebaseAnalytics::kEventDelaySeconds, 1e-6);
  EXPECT_EQ(sent.name, "pj_level_failed3");
  EXPECT_EQ(sent.parameter, "pj_level_failed3");
  EXPECT_EQ(sent.value, "failed");
}

TEST_F(GatewayTest, LevelSevenEventsCarryTheDigitAndAParameterOfTheSameName) {
  using namespace analytics_events;
  ASSERT_TRUE(becomeReady());
  for (const auto& [name, value] :
       {std::pair{LevelStartedEvent(7), kStarted}, std::pair{LevelCompletedEvent(7), kCompleted},
        std::pair{LevelFailedEvent(7), kFailed}})
    FirebaseAnalytics::Event(world, name, name, value);
  // The three delays run side by side: 0.6 s is enough for all of them, and they come out in the
  // order they were raised.
  run.stepSeconds(0.6);
  ASSERT_EQ(sentNames(), (std::vector<std::string>{"pj_level_started7", "pj_level_completed7",
                                                   "pj_level_failed7"}));
  for (const auto& e : service.loggedEvents()) EXPECT_EQ(e.parameter, e.name);
  EXPECT_EQ(service.loggedEvents()[1].value, "completed");
}

TEST_F(GatewayTest, EventsThatComeDueBeforeTheServiceIsReadyAreDroppedWithoutATrace) {
  // The service takes a second to answer: ready at about 1.12 s.
  service.setAnswerDelayForTesting(1.0);
  // Raised at 0 s and due at 0.6 s, before the service is ready. The late one, raised at 0.6 s, is
  // due at 1.2 s and gets through.
  FirebaseAnalytics::Event(world, "early", "early", "started");
  run.stepSeconds(0.6);
  EXPECT_FALSE(FirebaseAnalytics::isReady(world));
  FirebaseAnalytics::Event(world, "late", "late", "started");
  run.stepSeconds(1.0);
  EXPECT_TRUE(FirebaseAnalytics::isReady(world));
  EXPECT_EQ(sentNames(), (std::vector<std::string>{"late"}));
  EXPECT_FALSE(log.contains("early"));
  EXPECT_EQ(fileLines().size(), 1u);
}

TEST_F(GatewayTest, AnUnavailableServiceLogsOneErrorAndDropsEverything) {
  service.setDependencyStatusForTesting(DependencyStatus::UnavailableMissing);
  run.stepSeconds(1);
  EXPECT_EQ(log.count(LogLevel::Error), 1);
  EXPECT_TRUE(log.contains(LogLevel::Error, "UnavailableMissing"));
  FirebaseAnalytics::Event(world, "menu_started", "menu_started", "started");
  FirebaseAnalytics::SetUserProperty(world, "tier", "free");
  run.stepSeconds(5);
  EXPECT_FALSE(FirebaseAnalytics::isReady(world));
  EXPECT_FALSE(service.analyticsCollectionEnabled());
  EXPECT_TRUE(service.loggedEvents().empty());
  EXPECT_TRUE(service.userProperties().empty());
  EXPECT_FALSE(platform::FileExists(dir.file(AnalyticsService::kEventsFileName)));
  EXPECT_EQ(log.count(LogLevel::Error), 1);
}

TEST_F(GatewayTest, TheEventFileHoldsOneJsonLinePerEvent) {
  ASSERT_TRUE(becomeReady());
  using namespace analytics_events;
  FirebaseAnalytics::Event(world, kMenuStarted, kMenuStarted, kStarted);
  run.step();
  FirebaseAnalytics::Event(world, kVideoShownThree, kVideoShownThree, VideoCountValue(3));
  run.stepSeconds(0.7);
  auto lines = fileLines();
  ASSERT_EQ(lines.size(), 2u);
  const std::string firstTail =
      R"(,"name":"menu_started","parameter":"menu_started","value":"started"})";
  // rfind from position 0 tests for a prefix. Only the time's digits are left open, so the key
  // order and the absence of spaces are fixed too.
  EXPECT_EQ(lines[0].rfind(R"({"time":)", 0), 0u);
  EXPECT_EQ(lines[0].substr(lines[0].size() - firstTail.size()), firstTail);
  auto second = nlohmann::json::parse(lines[1]);
  EXPECT_DOUBLE_EQ(second["time"].get<double>(), service.loggedEvents()[1].time);
  EXPECT_EQ(second["value"], "video_count 3");
}

TEST_F(GatewayTest, UserPropertiesGoOutOnlyWhenReady) {
  FirebaseAnalytics::SetUserProperty(world, "tier", "free");
  ASSERT_TRUE(becomeReady());
  EXPECT_TRUE(service.userProperties().empty());
  // No frame is stepped after this call: once ready, a user property goes out at once, without the
  // delay of an event. One set too early is not kept for later.
  FirebaseAnalytics::SetUserProperty(world, "tier", "paid");
  EXPECT_EQ(service.userProperties().at("tier"), "paid");
}

TEST_F(GatewayTest, SurvivesSceneLoadsAndALaterGatewayDoesNotTakeOver) {
  FirebaseAnalytics* first = FirebaseAnalytics::instance(world);
  platform::Ref<platform::GameObject> later;
  // Each load of the scene adds another gateway; the first load comes before the service is ready
  // and the second after it.
  world.scenes().registerScene("Next",
                               [&](platform::World& w) { later = CreateAnalyticsGateway(w); });
  world.scenes().LoadScene("Next");
  ASSERT_TRUE(becomeReady());
  world.scenes().LoadScene("Next");
  run.stepSeconds(0.5);
  EXPECT_EQ(FirebaseAnalytics::instance(world), first);
  // The later gateway stays alive beside the first, so the single check and the single sent event
  // are what show that it stays idle.
  EXPECT_TRUE(later);
  EXPECT_TRUE(later->dontDestroyOnLoad());
  // The service was started once, by the first gateway.
  EXPECT_EQ(service.dependencyChecks(), 1);
  FirebaseAnalytics::Event(world, "lm_startedlvl_1", "lm_startedlvl_1", "started");
  run.stepSeconds(0.7);
  EXPECT_EQ(sentNames(), (std::vector<std::string>{"lm_startedlvl_1"}));
}

TEST(GatewayMissing, AnEventWithoutAGatewayIsDroppedWithAWarning) {
  testing_support::LogCapture log;
  platform::World world;
  platform::HeadlessRunner run(world);
  FirebaseAnalytics::Event(world, "menu_ended", "menu_ended", "ended");
  run.stepSeconds(1);
  EXPECT_TRUE(log.contains(LogLevel::Warning, "menu_ended"));
  EXPECT_TRUE(AnalyticsService::of(world).loggedEvents().empty());
}

}  // namespace
