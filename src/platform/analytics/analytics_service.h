#pragma once
// The analytics service of one run. No real service is reachable from this
// build, so this one stands in for it: it answers its dependency check on the
// main loop a moment after being asked, and while collection is on it keeps
// every event in memory, writes a plain log line and appends one JSON line to
// "analytics.jsonl" in the data directory.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/analytics/dependency_status.h"

namespace platform {

class World;

struct AnalyticsEvent {
  // The world's real (unscaled) time when the event was logged, seconds.
  double time = 0;
  std::string name;
  std::string parameter;
  std::string value;
};

class AnalyticsService {
 public:
  // How long the dependency check takes before it answers, seconds of real time.
  static constexpr double kDefaultAnswerDelaySeconds = 0.05;
  static constexpr const char* kEventsFileName = "analytics.jsonl";

  // The service lives as long as `world`; get it with `of`.
  explicit AnalyticsService(World& world);

  // The service of `world`, created on first use and kept as
  // `world.shared<AnalyticsService>()`.
  static AnalyticsService& of(World& world);

  // Answers on the main loop, after the answer delay, during a later frame.
  void CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> onAnswer);
  // Off until switched on: nothing is recorded before the game allows it.
  void SetAnalyticsCollectionEnabled(bool enabled);
  bool analyticsCollectionEnabled() const { return collectionEnabled_; }
  // One event with one text parameter; ignored while collection is off.
  void LogEvent(const std::string& name, const std::string& parameterName,
                const std::string& parameterValue);
  // Ignored while collection is off.
  void SetUserProperty(const std::string& name, const std::string& value);

  // What was recorded, oldest first.
  const std::vector<AnalyticsEvent>& loggedEvents() const { return events_; }
  const std::map<std::string, std::string>& userProperties() const { return userProperties_; }
  // Where the events are appended; empty when the world has no data directory.
  const std::string& eventsFilePath() const { return eventsFilePath_; }
  // How many dependency checks were asked for.
  int dependencyChecks() const { return dependencyChecks_; }

  // Test switches: the status the next checks answer, and how long they take
  // (seconds of real time).
  void setDependencyStatusForTesting(DependencyStatus status) { status_ = status; }
  void setAnswerDelayForTesting(double seconds) { answerDelay_ = seconds; }

 private:
  void appendToEventsFile(const AnalyticsEvent& event);

  World& world_;
  std::string eventsFilePath_;
  DependencyStatus status_ = DependencyStatus::Available;
  double answerDelay_ = kDefaultAnswerDelaySeconds;
  bool collectionEnabled_ = false;
  int dependencyChecks_ = 0;
  std::vector<AnalyticsEvent> events_;
  std::map<std::string, std::string> userProperties_;
};

// The event as its line in "analytics.jsonl", without the line end:
// {"time":..,"name":..,"parameter":..,"value":..}. Text that is not valid
// UTF-8 is written with replacement characters rather than failing.
std::string AnalyticsEventJsonLine(const AnalyticsEvent& event);

}  // namespace platform
