#pragma once
// The simulated remote-configuration service: a fetch asks the server for the
// app's configuration (boolean and integer keys) and, once the answer is in,
// every fetch-completed listener hears it on the main loop. A fetch that
// cannot reach the server gets no answer, so nobody is told anything.
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string_view>
#include <utility>
#include <vector>

namespace platform {

class AdSimulation;

// Attributes a fetch may send; the game sends none.
struct UserAttributes {};
struct AppAttributes {};

// The app's configuration as fetched.
class RemoteAppConfig {
 public:
  RemoteAppConfig() = default;
  explicit RemoteAppConfig(nlohmann::json values) : values_(std::move(values)) {}
  bool HasKey(std::string_view key) const;
  // `fallback` when the key is missing or holds no boolean (a number counts as value != 0).
  bool GetBool(std::string_view key, bool fallback) const;
  // `fallback` when the key is missing or holds no integer (a boolean counts as 1 or 0).
  int GetInt(std::string_view key, int fallback) const;

 private:
  const nlohmann::json* find(std::string_view key) const;
  nlohmann::json values_ = nlohmann::json::object();
};

struct ConfigResponse {
  RemoteAppConfig appConfig;
};

class RemoteConfigService {
 public:
  using FetchCompleted = std::function<void(const ConfigResponse&)>;
  using ListenerId = int;

  explicit RemoteConfigService(std::shared_ptr<AdSimulation> simulation);

  ListenerId SubscribeFetchCompleted(FetchCompleted listener);
  void UnsubscribeFetchCompleted(ListenerId id);
  size_t listenerCount() const { return listeners_.size(); }

  void FetchConfigs(const UserAttributes& user, const AppAttributes& app);
  // The configuration of the last answered fetch (empty before).
  const RemoteAppConfig& appConfig() const { return appConfig_; }
  int fetchCount() const { return fetchCount_; }

  // --- the server side, for tests ---
  void setServerValues(nlohmann::json values);
  void setReachable(bool reachable);

 private:
  void answer(const nlohmann::json& values);

  std::shared_ptr<AdSimulation> simulation_;
  std::vector<std::pair<ListenerId, FetchCompleted>> listeners_;
  ListenerId nextId_ = 1;
  RemoteAppConfig appConfig_;
  int fetchCount_ = 0;
};

}  // namespace platform
