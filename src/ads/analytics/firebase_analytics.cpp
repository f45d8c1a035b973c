/*
 * Sends analytics events through a queue held in state that the whole world shares. Event starts a
 * sequence on the registered gateway, which queues the event, waits, then takes it out and logs
 * it. SendPendingEvents empties the same queue at once, and a sequence that wakes afterwards finds
 * its entry missing and stops. Readiness is a flag in that state, set when the dependency check
 * succeeds and tested at the moment of sending. A gateway must have been through Awake before an
 * event is raised, or the event is dropped.
 */
#include "ads/analytics/firebase_analytics.h"

#include <algorithm>

#include "platform/analytics/analytics_service.h"
#include "platform/game_object.h"
#include "platform/log.h"
#include "platform/world.h"

namespace {
constexpr const char* kGatewayObjectName = "FirebaseAnalytics";

// The continuation of the dependency check: the service's answer only ever
// turns readiness on, once.
void onDependencyAnswer(platform::World& world, platform::DependencyStatus status) {
  // Any other status leaves isReady false, so later events are still queued but dropped when their
  // delay ends.
  if (status != platform::DependencyStatus::Available) {
    platform::Debug::LogError(std::string("analytics: could not resolve all dependencies: ") +
                              std::string(platform::DependencyStatusName(status)));
    return;
  }
  // Collection is switched on before the flag is set, so code that sees isReady as true can log at
  // once.
  platform::AnalyticsService::of(world).SetAnalyticsCollectionEnabled(true);
  FirebaseAnalyticsState(world)->isReady = true;
}
}  // namespace

std::shared_ptr<FirebaseAnalytics::SharedState> FirebaseAnalyticsState(platform::World& world) {
  auto state = world.shared<FirebaseAnalytics::SharedState>();
  if (!state) {
    state = std::make_shared<FirebaseAnalytics::SharedState>();
    world.setShared(state);
  }
  return state;
}

FirebaseAnalytics* FirebaseAnalytics::instance(const platform::World& world) {
  return world.registered<FirebaseAnalytics>();
}

bool FirebaseAnalytics::isReady(platform::World& world) {
  return FirebaseAnalyticsState(world)->isReady;
}

platform::WaitForSecondsRealtime FirebaseAnalytics::wait(platform::World& world) {
  return FirebaseAnalyticsState(world)->wait;
}

void FirebaseAnalytics::Awake() {
  if (!world().registered<FirebaseAnalytics>()) world().registerInstance(this);
  // A duplicate stays too: it is harmless, and only `instance` sends events.
  world().DontDestroyOnLoad(&gameObject());
}

void FirebaseAnalytics::Start() {
  // The service is started once per run, by the registered gateway.
  if (world().registered<FirebaseAnalytics>() == this) StartCoroutine(StartAnalytics());
}

platform::Sequence FirebaseAnalytics::StartAnalytics() {
  co_await platform::WaitForSeconds{kStartDelaySeconds};
  platform::World* world = &this->world();
  // The answer may come after this gateway is gone; it needs only the world.
  platform::AnalyticsService::of(*world).CheckAndFixDependenciesAsync(
      [world](platform::DependencyStatus status) { onDependencyAnswer(*world, status); });
}

void FirebaseAnalytics::Event(platform::World& world, const std::string& name,
                              const std::string& parameterName, const std::string& parameterValue) {
  FirebaseAnalytics* gateway = instance(world);
  if (!gateway) {
    platform::Debug::LogWarning("analytics: no gateway, event " + name + " dropped");
    return;
  }
  gateway->StartCoroutine(gateway->EventDelay(name, parameterName, parameterValue));
}

platform::Sequence FirebaseAnalytics::EventDelay(std::string name, std::string parameterName,
                                                 std::string parameterValue) {
  auto state = FirebaseAnalyticsState(world());
  // The number identifies this event after the wait. A position in the vector would not do,
  // because other sequences add and erase entries meanwhile, and texts would not either, because
  // two events may carry the same ones.
  const long number = ++state->raised;
  state->pending.push_back(
      {number, std::move(name), std::move(parameterName), std::move(parameterValue)});
  co_await state->wait;
  auto it = std::find_if(state->pending.begin(), state->pending.end(),
                         [number](const SharedState::Pending& p) { return p.number == number; });
  // Sent already, by SendPendingEvents.
  if (it == state->pending.end()) co_return;
  // Moved out first, because erasing destroys or overwrites the entry that the iterator points to.
  const SharedState::Pending event = std::move(*it);
  // Removed before readiness is tested, so an event dropped here cannot be sent later by
  // SendPendingEvents.
  state->pending.erase(it);
  // Readiness counts when the event goes out, not when it was raised.
  if (!state->isReady) co_return;
  platform::AnalyticsService::of(world()).LogEvent(event.name, event.parameterName,
                                                   event.parameterValue);
}

void FirebaseAnalytics::SendPendingEvents(platform::World& world) {
  auto state = FirebaseAnalyticsState(world);
  // The whole queue is taken before anything is sent, so sequences still waiting find no entry and
  // no event goes out twice. When the service is not ready, the taken events are discarded with
  // this local vector.
  std::vector<SharedState::Pending> pending = std::move(state->pending);
  state->pending.clear();
  if (!state->isReady) return;
  for (const SharedState::Pending& event : pending)
    platform::AnalyticsService::of(world).LogEvent(event.name, event.parameterName,
                                                   event.parameterValue);
}

void FirebaseAnalytics::OnDestroy() {
  // Removing a duplicate must not flush the queue: the waiting sequences run on the registered
  // gateway and will still send their events on time.
  if (world().registered<FirebaseAnalytics>() == this) SendPendingEvents(world());
}

void FirebaseAnalytics::SetUserProperty(platform::World& world, const std::string& name,
                                        const std::string& property) {
  // Unlike an event, a property is not queued: a call made before readiness has no effect and has
  // to be repeated later.
  if (!isReady(world)) return;
  platform::AnalyticsService::of(world).SetUserProperty(name, property);
}

platform::GameObject* CreateAnalyticsGateway(platform::World& world) {
  // Held until the function returns, so both the object and its component are created within the
  // construction scope.
  auto scope = world.construction();
  platform::GameObject* object = world.CreateObject(kGatewayObjectName);
  object->AddComponent<FirebaseAnalytics>();
  return object;
}
