#include "ads/analytics/firebase_analytics.h"

#include "platform/analytics/analytics_service.h"
#include "platform/game_object.h"
#include "platform/log.h"
#include "platform/registration.h"
#include "platform/world.h"

namespace {
constexpr const char* kGatewayObjectName = "FirebaseAnalytics";

// The shared state of the running world, or none outside a run.
std::shared_ptr<FirebaseAnalytics::SharedState> currentState() {
  platform::World* world = platform::World::current();
  return world ? FirebaseAnalyticsState(*world) : nullptr;
}

// The continuation of the dependency check: the service's answer only ever
// turns readiness on, once.
void onDependencyAnswer(platform::World& world, platform::DependencyStatus status) {
  if (status != platform::DependencyStatus::Available) {
    platform::Debug::LogError(std::string("analytics: could not resolve all dependencies: ") +
                              std::string(platform::DependencyStatusName(status)));
    return;
  }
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

FirebaseAnalytics* FirebaseAnalytics::instance() {
  return platform::Registration<FirebaseAnalytics>::get();
}

bool FirebaseAnalytics::isReady() {
  auto state = currentState();
  return state && state->isReady;
}

platform::WaitForSecondsRealtime FirebaseAnalytics::wait() {
  auto state = currentState();
  return state ? state->wait : platform::WaitForSecondsRealtime{kEventDelaySeconds};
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

void FirebaseAnalytics::Event(const std::string& name, const std::string& parameterName,
                              const std::string& parameterValue) {
  FirebaseAnalytics* gateway = instance();
  if (!gateway) {
    platform::Debug::LogWarning("analytics: no gateway, event " + name + " dropped");
    return;
  }
  gateway->StartCoroutine(gateway->EventDelay(name, parameterName, parameterValue));
}

platform::Sequence FirebaseAnalytics::EventDelay(std::string name, std::string parameterName,
                                                 std::string parameterValue) {
  auto state = FirebaseAnalyticsState(world());
  co_await state->wait;
  // Readiness counts when the event goes out, not when it was raised.
  if (!state->isReady) co_return;
  platform::AnalyticsService::of(world()).LogEvent(name, parameterName, parameterValue);
}

void FirebaseAnalytics::SetUserProperty(const std::string& name, const std::string& property) {
  platform::World* world = platform::World::current();
  if (!world || !isReady()) return;
  platform::AnalyticsService::of(*world).SetUserProperty(name, property);
}

platform::GameObject* CreateAnalyticsGateway(platform::World& world) {
  auto scope = world.construction();
  platform::GameObject* object = world.CreateObject(kGatewayObjectName);
  object->AddComponent<FirebaseAnalytics>();
  return object;
}
