#pragma once
// The game's single gateway to the analytics service. It starts the service
// once, waits until the service says it can run, and sends each event 0.6 s
// of real time after it was raised. Events sent while the service is not
// ready are dropped. An event still waiting when the run ends (the gateway
// removed with the world, or SendPendingEvents before an exit) is sent then,
// so that a process that ends right after a level still reports it.
#include <memory>
#include <string>
#include <vector>

#include "platform/component.h"
#include "platform/sequence.h"

namespace platform {
class GameObject;
class World;
}  // namespace platform

class FirebaseAnalytics : public platform::Component {
 public:
  // Delay between raising an event and sending it, seconds of real time.
  static constexpr float kEventDelaySeconds = 0.6f;
  // Wait before the dependency check, seconds of game time.
  static constexpr float kStartDelaySeconds = 0.1f;

  // The gateway's state shared by the whole run (one per world, like the
  // registration, so that separate runs never see each other's state).
  struct SharedState {
    bool isReady = false;
    // Made once and reused for every event.
    platform::WaitForSecondsRealtime wait{kEventDelaySeconds};
    // Raised and not yet sent, by number, oldest first.
    struct Pending {
      long number = 0;
      std::string name, parameterName, parameterValue;
    };
    std::vector<Pending> pending;
    long raised = 0;
  };

  // The gateway component that runs the event sequences; null before the
  // first one is created and after it is gone.
  static FirebaseAnalytics* instance(const platform::World& world);
  // The service reported itself available and collection is on.
  static bool isReady(platform::World& world);
  static platform::WaitForSecondsRealtime wait(platform::World& world);

  // Sends the event `wait` later when ready by then. Without a gateway the
  // event is dropped with a warning.
  static void Event(platform::World& world, const std::string& name,
                    const std::string& parameterName, const std::string& parameterValue);
  // Sends every event still waiting out its delay now (when ready; dropped
  // otherwise), oldest first: for a run that is about to end.
  static void SendPendingEvents(platform::World& world);
  // When ready, sets the analytics user property `name`; otherwise nothing.
  static void SetUserProperty(platform::World& world, const std::string& name,
                              const std::string& property);

  // The timed sequence that sends one event. Takes its texts by value: they
  // are kept in the sequence while it waits.
  platform::Sequence EventDelay(std::string name, std::string parameterName,
                                std::string parameterValue);

  void Awake() override;
  // The registered gateway goes with the world at the end of the run: what
  // is still waiting is sent.
  void OnDestroy() override;
  // The registered gateway starts the service; a later one only stays alive.
  void Start() override;

 private:
  // Waits kStartDelaySeconds, then asks the service to check its dependencies.
  platform::Sequence StartAnalytics();
};

// The run's shared gateway state, created on first use.
std::shared_ptr<FirebaseAnalytics::SharedState> FirebaseAnalyticsState(platform::World& world);

// Builds the gateway object "FirebaseAnalytics", which lives for the whole run;
// the start scene calls it.
platform::GameObject* CreateAnalyticsGateway(platform::World& world);
