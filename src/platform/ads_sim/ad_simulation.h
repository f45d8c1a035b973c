#pragma once
// The machinery shared by the simulated networks of one world: the queue that
// hands their callbacks to the game on the main loop, the seeded draws that
// decide whether a load fills, the outcomes a test scripts, and the overlays
// of full-screen ads.
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "platform/ads_sim/ad_overlay.h"
#include "platform/ads_sim/ad_sim_config.h"
#include "platform/object.h"

namespace platform {

class World;
class AdCallbackPump;

// One load request a network received, for tests and the log.
struct AdLoadRecord {
  std::string network;
  std::string unitId;
  AdKind kind = AdKind::Banner;
  // Real time of the request, seconds.
  double at = 0;
  // Whether the network was allowed to personalise the ad (the player's consent).
  bool personalised = true;
};

// A full-screen ad that came up, for tests and the pacing of the next one.
struct AdShowRecord {
  std::string network;
  std::string unitId;
  AdKind kind = AdKind::Interstitial;
  // Real time it came up, and (once it has) went, seconds; -1 while it is up.
  double at = 0;
  double endedAt = -1;
};

// What a network needs to put a full-screen ad on screen.
struct AdOverlaySpec {
  std::string network;
  std::string unitId;
  AdKind kind = AdKind::Interstitial;
  bool canSkip = false;
  bool testAd = false;
};

class AdSimulation : public std::enable_shared_from_this<AdSimulation> {
 public:
  static constexpr const char* kTestAdLabel = "Test Ad";
  static constexpr const char* kAdLabel = "Ad";

  AdSimulation(World& world, AdNetworksConfig config);
  AdSimulation(const AdSimulation&) = delete;
  AdSimulation& operator=(const AdSimulation&) = delete;

  World& world() const { return world_; }
  const AdNetworksConfig& config() const { return config_; }
  // Real time, seconds: ad networks keep running while the game is paused.
  double now() const;

  // Queues `call` for the main loop, `delay` seconds of real time from now;
  // it never runs inside the call that queued it.
  void post(float delay, std::function<void()> call);
  // Runs the calls that have come due (the pump does this every frame).
  void deliverDue();
  size_t pendingCalls() const { return queue_.size(); }
  // Makes sure a pump delivers the queue; called by every network entry point.
  void ensurePump();
  // Drops everything queued and queues nothing more (the networks are being replaced).
  void shutdown();

  // --- behaviour ---
  AdUnitBehaviour behaviourOf(const std::string& unitId) const;
  void setBehaviour(const std::string& unitId, const AdUnitBehaviour& behaviour);
  void setRemote(const RemoteConfigBehaviour& remote) { config_.remote = remote; }
  bool isTestUnit(const std::string& unitId) const;
  // Decides a load now: the next scripted outcome of the unit, else a seeded draw.
  bool decideFill(const std::string& unitId);
  // The next loads of `unitId` fill (true) or fail (false) in this order.
  void scriptLoads(const std::string& unitId, std::vector<bool> outcomes);
  // The next `count` shows of `unitId` fail to start.
  void failNextShows(const std::string& unitId, int count);
  bool takeShowFailure(const std::string& unitId);

  // --- the player's consent, as each network was told it ---
  // Networks personalise their ads unless told otherwise.
  void setPersonalised(const std::string& network, bool personalised);
  bool personalised(const std::string& network) const;

  // --- records ---
  void recordLoad(const std::string& network, const std::string& unitId, AdKind kind);
  const std::vector<AdLoadRecord>& loads() const { return loads_; }
  int loadCount(const std::string& unitId) const;

  // --- full-screen ads ---
  // Puts an overlay up and blocks input; `onEnd` hears how it ended.
  AdOverlay* openOverlay(const AdOverlaySpec& spec, std::function<void(AdOutcome)> onEnd);
  // The overlay on screen, if any (the newest when several are).
  AdOverlay* currentOverlay() const;
  // Every full-screen ad that came up, oldest first.
  const std::vector<AdShowRecord>& shows() const { return shows_; }

 private:
  struct PendingCall {
    double at = 0;
    uint64_t order = 0;
    std::function<void()> call;
  };

  World& world_;
  AdNetworksConfig config_;
  std::mt19937_64 random_;
  std::deque<PendingCall> queue_;
  uint64_t nextOrder_ = 0;
  bool shutDown_ = false;
  Ref<AdCallbackPump> pump_;
  std::map<std::string, std::deque<bool>> scriptedLoads_;
  std::map<std::string, int> scriptedShowFailures_;
  std::vector<AdLoadRecord> loads_;
  std::map<std::string, bool> personalised_;
  std::vector<Ref<AdOverlay>> overlays_;
  std::vector<AdShowRecord> shows_;
};

}  // namespace platform
