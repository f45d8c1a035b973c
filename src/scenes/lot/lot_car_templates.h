#pragma once
// The lot's cars: one object per car with its CarHandler, path-finding
// agent, arrival watcher and animation controller, its body in the look of
// its kind (a number on the roof, colours and roof signs for special cars),
// and the patience bar and price tag that float over it.
#include "lot/lot_enums.h"
#include "platform/math.h"

namespace platform {
class GameObject;
class World;
}  // namespace platform

struct LotCarSpec {
  Cartype type = Cartype::simple;
  int rewardedCash = 0;
  // Which of its kind it is, for the simple cars' assorted bodies and colours.
  int variant = 0;
};

// The agent's driving, metres and seconds: town speed in a car park.
namespace lot_car {
inline constexpr float kSpeed = 6;
inline constexpr float kAcceleration = 12;
inline constexpr float kTurnRate = 240;
inline constexpr float kEndReached = 0.25f;
inline constexpr float kRadius = 1.0f;
}  // namespace lot_car

// A car under `parent`, waiting at `at` (its pool's place out of sight).
platform::GameObject* BuildLotCar(platform::World& world, platform::GameObject* parent,
                                  const LotCarSpec& spec, platform::Vec3 at);
