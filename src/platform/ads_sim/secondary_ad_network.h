#pragma once
// The simulated secondary ad network: initialised with a game identifier
// (and a test mode), it loads and shows interstitial and rewarded placements
// by name and reports how each show ended. Listeners hear everything on the
// main loop.
#include <functional>
#include <map>
#include <memory>
#include <string>

namespace platform {

class AdSimulation;

enum class ShowCompletionState { Completed, Skipped, Failed };

struct SecondaryInitListener {
  std::function<void()> OnInitializationComplete;
  std::function<void(const std::string& error, const std::string& message)> OnInitializationFailed;
};

struct SecondaryLoadListener {
  std::function<void(const std::string& placementId)> OnAdLoaded;
  std::function<void(const std::string& placementId, const std::string& error,
                     const std::string& message)>
      OnAdFailedToLoad;
};

struct SecondaryShowListener {
  // The show did not start (nothing loaded, or the player failed to start).
  std::function<void(const std::string& placementId, const std::string& error,
                     const std::string& message)>
      OnShowFailure;
  std::function<void(const std::string& placementId)> OnShowStart;
  std::function<void(const std::string& placementId, ShowCompletionState state)> OnShowComplete;
};

class SecondaryAdNetwork {
 public:
  // Error names the network reports.
  static constexpr const char* kNotInitialized = "NOT_INITIALIZED";
  static constexpr const char* kInvalidArgument = "INVALID_ARGUMENT";
  static constexpr const char* kInternalError = "INTERNAL_ERROR";
  static constexpr const char* kNoFill = "NO_FILL";
  static constexpr const char* kNotReady = "NOT_READY";
  static constexpr const char* kVideoPlayerError = "VIDEO_PLAYER_ERROR";
  static constexpr const char* kAlreadyShowing = "ALREADY_SHOWING";

  explicit SecondaryAdNetwork(std::shared_ptr<AdSimulation> simulation);

  void Initialize(const std::string& gameId, bool testMode, SecondaryInitListener listener);
  // The player's consent to personalised ads (the network's privacy metadata).
  void SetPrivacyConsent(bool personalised);
  bool privacyConsent() const;
  bool isInitialized() const { return initialized_; }
  bool testMode() const { return testMode_; }
  const std::string& gameId() const { return gameId_; }

  void Load(const std::string& placementId, SecondaryLoadListener listener);
  void Show(const std::string& placementId, SecondaryShowListener listener);
  // Whether the placement holds a fill that has not been shown yet.
  bool IsLoaded(const std::string& placementId) const;
  bool IsLoading(const std::string& placementId) const;

  AdSimulation& simulation() const { return *simulation_; }

 private:
  struct Placement {
    bool loaded = false;
    bool loading = false;
    uint64_t generation = 0;
  };
  void finishLoad(const std::string& placementId, uint64_t generation, bool filled,
                  const SecondaryLoadListener& listener);
  void failShow(const std::string& placementId, const char* error, const std::string& message,
                const SecondaryShowListener& listener);
  bool isTest(const std::string& placementId) const;

  std::shared_ptr<AdSimulation> simulation_;
  bool initialized_ = false;
  bool testMode_ = false;
  std::string gameId_;
  std::map<std::string, Placement, std::less<>> placements_;
};

}  // namespace platform
