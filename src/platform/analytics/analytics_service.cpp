#include "platform/analytics/analytics_service.h"

#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>

#include "platform/log.h"
#include "platform/sequence.h"
#include "platform/world.h"

namespace platform {
namespace {

// The service's answer, delivered by the world's scheduler. It belongs to no
// component, so it survives scene loads; the status is fixed when asked.
Sequence answerAfter(double seconds, DependencyStatus status,
                     std::function<void(DependencyStatus)> onAnswer) {
  co_await WaitForSecondsRealtime{static_cast<float>(seconds)};
  if (onAnswer) onAnswer(status);
}

}  // namespace

AnalyticsService::AnalyticsService(World& world) : world_(world) {
  const std::string& dir = world.app().persistentDataPath;
  if (!dir.empty()) eventsFilePath_ = dir + "/" + kEventsFileName;
}

AnalyticsService& AnalyticsService::of(World& world) {
  auto service = world.shared<AnalyticsService>();
  if (!service) {
    service = std::make_shared<AnalyticsService>(world);
    world.setShared(service);
  }
  return *service;
}

void AnalyticsService::CheckAndFixDependenciesAsync(
    std::function<void(DependencyStatus)> onAnswer) {
  ++dependencyChecks_;
  world_.sequences().start(nullptr, answerAfter(answerDelay_, status_, std::move(onAnswer)));
}

void AnalyticsService::SetAnalyticsCollectionEnabled(bool enabled) {
  collectionEnabled_ = enabled;
}

void AnalyticsService::LogEvent(const std::string& name, const std::string& parameterName,
                                const std::string& parameterValue) {
  if (!collectionEnabled_) return;
  AnalyticsEvent event{world_.time().unscaledTime, name, parameterName, parameterValue};
  Debug::Log("analytics event " + name + ": " + parameterName + " = " + parameterValue);
  appendToEventsFile(event);
  events_.push_back(std::move(event));
}

void AnalyticsService::SetUserProperty(const std::string& name, const std::string& value) {
  if (!collectionEnabled_) return;
  Debug::Log("analytics user property " + name + " = " + value);
  userProperties_[name] = value;
}

void AnalyticsService::appendToEventsFile(const AnalyticsEvent& event) {
  if (eventsFilePath_.empty()) return;
  // Opened per event: events are a few per level, and a file removed or
  // replaced meanwhile is simply started again.
  std::ofstream out(eventsFilePath_, std::ios::app | std::ios::binary);
  out << AnalyticsEventJsonLine(event) << '\n';
  out.flush();
  if (!out) Debug::LogWarning("analytics: could not append to " + eventsFilePath_);
}

std::string AnalyticsEventJsonLine(const AnalyticsEvent& event) {
  // Ordered, so that every line reads time, name, parameter, value.
  nlohmann::ordered_json line;
  line["time"] = event.time;
  line["name"] = event.name;
  line["parameter"] = event.parameter;
  line["value"] = event.value;
  return line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

}  // namespace platform
