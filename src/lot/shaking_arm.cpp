/*
 * Shakes the object on each enable and schedules hideObject by name, which the operations table
 * resolves.
 */
#include "lot/shaking_arm.h"

#include "platform/game_object.h"
#include "platform/tween.h"

namespace {
constexpr const char* kHideObject = "hideObject";
}

void ShakingArm::OnEnable() {
  platform::DOShakeScale(transform(), kShakeSeconds, kStrength, kVibrato, kRandomness, true);
  // The 0.65 s wait outlasts the 0.6 s shake, so hiding does not cut it short.
  Invoke(kHideObject, kHideAfter);
}

void ShakingArm::hideObject() {
  gameObject().SetActive(false);
}

const platform::NamedOperations* ShakingArm::operations() const {
  static const auto table = platform::NamedOperations::of<ShakingArm>({
      {kHideObject, &ShakingArm::hideObject},
  });
  return &table;
}
