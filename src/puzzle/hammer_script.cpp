/*
 * Swings the hammer and reports back when it is done. Start tilts the head up, begins its fall and
 * schedules two operations by name: the explosion at the impact, then the call that lets
 * GameplayHandler stop the highlighting and remove the hammer. The handler times the vehicle's own
 * hit separately, with an equal delay of 0.15 s.
 */
#include "puzzle/hammer_script.h"

#include "platform/game_object.h"
#include "platform/tween.h"
#include "platform/world.h"
#include "puzzle/gameplay_handler.h"

namespace {

// The swing: the head falls from 80 degrees and hits after 0.15 s; the
// animation ends 0.5 s after it began. Game seconds.
constexpr float kImpactSeconds = 0.15f;
constexpr float kEndSeconds = 0.5f;
constexpr float kRaisedDegrees = 80;

}  // namespace

void HammerScript::Start() {
  if (gameObject().childCount() > 0) {
    platform::Transform& head = gameObject().child(0)->transform();
    head.setLocalEulerAngles({-kRaisedDegrees, 0, 0});
    platform::DOLocalRotate(head, {0, 0, 0}, kImpactSeconds);
  }
  Invoke("ExplosionEffect", kImpactSeconds);
  Invoke("FunctionalityAfterHammerAnimFinishes", kEndSeconds);
}

const platform::NamedOperations* HammerScript::operations() const {
  // Invoke finds its targets by these names, so they must match the strings used in Start.
  static const auto table = platform::NamedOperations::of<HammerScript>({
      {"ExplosionEffect", &HammerScript::ExplosionEffect},
      {"FunctionalityAfterHammerAnimFinishes", &HammerScript::FunctionalityAfterHammerAnimFinishes},
  });
  return &table;
}

void HammerScript::ExplosionEffect() {
  const platform::Transform& t = transform();
  world().Instantiate(explosion, t.position(), t.rotation());
}

void HammerScript::FunctionalityAfterHammerAnimFinishes() {
  if (GameplayHandler* gh = GameplayHandler::instance(world())) gh->HammerMethod();
}
