/*
 * Holds a queue of timed callbacks and the state the simulated networks share: load decisions,
 * consent, records and overlays. Callbacks enter through post and run from deliverDue, both on
 * unscaled time. A load's outcome comes from the unit's script first, then from the seeded
 * generator. openOverlay ties a show record, the input block and the time hold to one overlay,
 * whose end callback completes the record. A shared_ptr must own the object, since the pump and
 * the overlays refer back to it through weak_from_this.
 */
#include "platform/ads_sim/ad_simulation.h"

#include <algorithm>

#include "platform/ads_sim/ad_callback_pump.h"
#include "platform/log.h"
#include "platform/world.h"

namespace platform {

namespace {
constexpr const char* kOverlayObjectName = "AdOverlay";
}  // namespace

AdSimulation::AdSimulation(World& world, AdNetworksConfig config)
    : world_(world), config_(std::move(config)), random_(config_.seed) {}

double AdSimulation::now() const {
  return world_.time().unscaledTime;
}

// ---------------------------------------------------------------- the queue

void AdSimulation::post(float delay, std::function<void()> call) {
  if (shutDown_) return;
  // A negative delay counts as zero, and the running order number separates calls that fall due at
  // the same time.
  queue_.push_back({now() + std::max(0.0f, delay), nextOrder_++, std::move(call)});
}

void AdSimulation::deliverDue() {
  // Only what was due when the pass began: calls queued by these callbacks
  // wait for the next frame, so none runs inside the call that caused it.
  const double due = now() + Time::kEpsilon;
  // Due calls are moved out before the first one runs, so a callback may post or call shutdown
  // without disturbing a walk over queue_. A shutdown from a callback does not stop the rest of
  // this batch.
  std::vector<PendingCall> ready;
  for (auto it = queue_.begin(); it != queue_.end();) {
    if (it->at <= due) {
      ready.push_back(std::move(*it));
      it = queue_.erase(it);
    } else {
      ++it;
    }
  }
  // Due time comes before posting order: a call posted second with a 0.1 s delay runs ahead of one
  // posted first with 0.5 s, even when one pass delivers both.
  std::sort(ready.begin(), ready.end(), [](const PendingCall& a, const PendingCall& b) {
    return a.at != b.at ? a.at < b.at : a.order < b.order;
  });
  for (auto& pending : ready) pending.call();
}

void AdSimulation::shutdown() {
  // From here on post and ensurePump do nothing, so the cleared queue stays empty. Overlays
  // already up are not closed here.
  shutDown_ = true;
  queue_.clear();
  if (GameObject* object = pump_ ? &pump_->gameObject() : nullptr) world_.Destroy(object);
}

void AdSimulation::ensurePump() {
  if (pump_ || shutDown_) return;
  GameObject* object = world_.CreateObject(AdCallbackPump::kObjectName);
  world_.DontDestroyOnLoad(object);
  // weak_from_this is empty until a shared_ptr owns this object, so the pump cannot be set up from
  // the constructor.
  pump_ = object->AddComponent<AdCallbackPump>(weak_from_this());
}

// ---------------------------------------------------------------- behaviour

AdUnitBehaviour AdSimulation::behaviourOf(const std::string& unitId) const {
  return config_.behaviourOf(unitId);
}

void AdSimulation::setBehaviour(const std::string& unitId, const AdUnitBehaviour& behaviour) {
  // Replaces the unit's whole entry. An overlay already up keeps the times copied into it when it
  // opened.
  config_.units[unitId] = behaviour;
}

bool AdSimulation::isTestUnit(const std::string& unitId) const {
  return config_.testUnits.contains(unitId);
}

bool AdSimulation::decideFill(const std::string& unitId) {
  auto scripted = scriptedLoads_.find(unitId);
  if (scripted != scriptedLoads_.end() && !scripted->second.empty()) {
    // A scripted outcome is used up by one load and takes no draw, so the random sequence does not
    // advance.
    const bool fills = scripted->second.front();
    scripted->second.pop_front();
    return fills;
  }
  // One draw per load, in request order, so a seed repeats a run exactly.
  std::uniform_real_distribution<float> draw(0.0f, 1.0f);
  const float roll = draw(random_);
  // A roll of 0.4 fills at a fillRate of 0.5 but not at 0.3; the strict comparison means a rate of
  // 0 never fills.
  return roll < behaviourOf(unitId).fillRate;
}

void AdSimulation::scriptLoads(const std::string& unitId, std::vector<bool> outcomes) {
  auto& list = scriptedLoads_[unitId];
  list.insert(list.end(), outcomes.begin(), outcomes.end());
}

void AdSimulation::failNextShows(const std::string& unitId, int count) {
  // Adds to failures still pending: calls with 2 and then 1 make the next three shows fail.
  scriptedShowFailures_[unitId] += count;
}

bool AdSimulation::takeShowFailure(const std::string& unitId) {
  auto it = scriptedShowFailures_.find(unitId);
  if (it == scriptedShowFailures_.end() || it->second <= 0) return false;
  --it->second;
  return true;
}

// ---------------------------------------------------------------- consent

void AdSimulation::setPersonalised(const std::string& network, bool personalised) {
  personalised_[network] = personalised;
  Debug::Log(network + " ad network: " + (personalised ? "personalised" : "non-personalised") +
             " ads");
}

bool AdSimulation::personalised(const std::string& network) const {
  auto it = personalised_.find(network);
  return it == personalised_.end() || it->second;
}

// ---------------------------------------------------------------- records

void AdSimulation::recordLoad(const std::string& network, const std::string& unitId, AdKind kind) {
  // Stores the consent as it stands at the request, so a later change leaves earlier records
  // alone.
  loads_.push_back({network, unitId, kind, now(), personalised(network)});
}

int AdSimulation::loadCount(const std::string& unitId) const {
  return static_cast<int>(std::count_if(loads_.begin(), loads_.end(),
                                        [&](const AdLoadRecord& r) { return r.unitId == unitId; }));
}

// ---------------------------------------------------------------- overlays

AdOverlay* AdSimulation::openOverlay(const AdOverlaySpec& spec,
                                     std::function<void(AdOutcome)> onEnd) {
  ensurePump();
  const AdUnitBehaviour behaviour = behaviourOf(spec.unitId);
  GameObject* object = world_.CreateObject(kOverlayObjectName);
  // An ad stays up across a scene load that happens behind it.
  world_.DontDestroyOnLoad(object);
  auto* overlay = object->AddComponent<AdOverlay>();
  overlay->network = spec.network;
  overlay->unitId = spec.unitId;
  overlay->label = spec.testAd ? kTestAdLabel : kAdLabel;
  overlay->kind = spec.kind;
  overlay->canSkip = spec.canSkip;
  overlay->onScreenTime = behaviour.onScreenTime;
  overlay->watchedToEnd = behaviour.watchedToEnd;
  overlay->shownAt_ = now();
  // The callback keeps an index because push_back may move the records; shows_ only grows, so the
  // index stays valid.
  const size_t record = shows_.size();
  shows_.push_back({spec.network, spec.unitId, spec.kind, now(), -1});
  overlay->onEnd_ = [weak = weak_from_this(), record, onEnd = std::move(onEnd)](AdOutcome outcome) {
    // If the simulation is gone by then, the record is skipped but onEnd still hears the outcome.
    if (auto self = weak.lock()) self->shows_[record].endedAt = self->now();
    if (onEnd) onEnd(outcome);
  };
  std::erase_if(overlays_, [](const Ref<AdOverlay>& o) { return !o || o->ended(); });
  overlays_.emplace_back(overlay);
  world_.input().setBlocked(true);
  // The ad takes the screen as another app would: the game's time stops
  // until it is gone (AdOverlay::finish lets go).
  world_.time().hold();
  return overlay;
}

AdOverlay* AdSimulation::currentOverlay() const {
  // Ended overlays stay in the list until the next openOverlay prunes them, so each one is tested
  // here.
  for (auto it = overlays_.rbegin(); it != overlays_.rend(); ++it)
    if (*it && !(*it)->ended()) return it->get();
  return nullptr;
}

}  // namespace platform
