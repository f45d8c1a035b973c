/*
 * Fetches a JSON configuration from the simulated server and hands it to the subscribed listeners.
 * A fetch copies the server's values, waits out the latency in the simulation's queue, then
 * replaces the stored configuration before the listeners are told. The typed getters return the
 * caller's fallback for a missing or unsuitable value.
 */
#include "platform/ads_sim/remote_config_service.h"

#include <limits>

#include "platform/ads_sim/ad_simulation.h"
#include "platform/json_text.h"
#include "platform/log.h"
#include "platform/world.h"

namespace platform {

namespace {
constexpr const char* kUnreachable = "remote config: the server cannot be reached; fetch dropped";
}  // namespace

// ---------------------------------------------------------------- the app configuration

const nlohmann::json* RemoteAppConfig::find(std::string_view key) const {
  auto it = values_.find(std::string(key));
  // Points into values_, so the result must not be kept beyond the life of this configuration.
  return it == values_.end() ? nullptr : &*it;
}

bool RemoteAppConfig::HasKey(std::string_view key) const {
  return find(key) != nullptr;
}

bool RemoteAppConfig::GetBool(std::string_view key, bool fallback) const {
  const nlohmann::json* value = find(key);
  if (!value) return fallback;
  if (value->is_boolean()) return value->get<bool>();
  // 0 is false, while 0.5 and -1 are true. A string, even "true", gets the fallback.
  if (value->is_number()) return value->get<double>() != 0;
  return fallback;
}

int RemoteAppConfig::GetInt(std::string_view key, int fallback) const {
  const nlohmann::json* value = find(key);
  if (!value) return fallback;
  if (value->is_boolean()) return value->get<bool>() ? 1 : 0;
  // A value out of the int range is no integer this game can use.
  const auto whole =
      WholeNumberWithin(*value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
  // 3000000000 exceeds the largest 32-bit int, 2147483647, so it yields the fallback and is not
  // wrapped or clamped.
  return whole ? static_cast<int>(*whole) : fallback;
}

// ---------------------------------------------------------------- the service

RemoteConfigService::RemoteConfigService(std::shared_ptr<AdSimulation> simulation)
    : simulation_(std::move(simulation)) {}

RemoteConfigService::ListenerId RemoteConfigService::SubscribeFetchCompleted(
    FetchCompleted listener) {
  // Identifiers count up from 1 and are not reused, so a late unsubscribe with an old one cannot
  // remove a newer listener.
  listeners_.emplace_back(nextId_, std::move(listener));
  return nextId_++;
}

void RemoteConfigService::UnsubscribeFetchCompleted(ListenerId id) {
  std::erase_if(listeners_, [id](const auto& entry) { return entry.first == id; });
}

void RemoteConfigService::FetchConfigs(const UserAttributes&, const AppAttributes&) {
  // Counts attempts, including those dropped below because the server cannot be reached.
  ++fetchCount_;
  simulation_->ensurePump();
  const RemoteConfigBehaviour& server = simulation_->config().remote;
  const bool offline =
      simulation_->world().app().internetReachability == Application::Reachability::NotReachable;
  if (!server.reachable || offline) {
    Debug::LogWarning(kUnreachable);
    return;
  }
  // The answer carries the values as they stood when the fetch was made.
  simulation_->post(server.fetchLatency, [this, values = server.values] { answer(values); });
}

void RemoteConfigService::answer(const nlohmann::json& values) {
  // Stored first, so a listener that reads appConfig() sees the same values as in its response.
  appConfig_ = RemoteAppConfig(values);
  const ConfigResponse response{appConfig_};
  // A copy: a listener may unsubscribe while being told.
  auto listeners = listeners_;
  // Because of the copy, a listener removed during this round may still be called in it, and one
  // added now waits for the next answer.
  for (auto& [id, listener] : listeners)
    if (listener) listener(response);
}

void RemoteConfigService::setServerValues(nlohmann::json values) {
  // The whole behaviour is copied and put back with one field changed, which preserves
  // reachability and latency.
  RemoteConfigBehaviour remote = simulation_->config().remote;
  remote.values = std::move(values);
  simulation_->setRemote(remote);
}

void RemoteConfigService::setReachable(bool reachable) {
  RemoteConfigBehaviour remote = simulation_->config().remote;
  remote.reachable = reachable;
  simulation_->setRemote(remote);
}

}  // namespace platform
