#pragma once
// Scene art on a lot level's root: when the level is shown it hands the
// scene's stand manager this level's car pools and timings, and puts the
// tutorial's hand positions on this level's first stand, first spot, first
// tags for sale and next-level offer. Every level of the scene has its own
// pools; only the shown level's cars ever arrive.
#include <vector>

#include "platform/component.h"
#include "platform/game_object.h"
#include "platform/math.h"
#include "platform/object.h"

class StartStandHandler;

class LotLevelBinding : public platform::Component {
 public:
  using Pool = std::vector<platform::Ref<platform::GameObject>>;

  platform::Ref<StartStandHandler> stands;
  Pool SimpleCars, NumCars, PetrolPumpCars, PowerUpCars, disableSignCars, TaxiCars, AmbulanceCars;
  float TimeToStartCounterForAllCars = 0;
  float SpeedToDecreaseFillerAtStand = 0;
  float SpeedToinreaseFillerAtPark = 0;
  // The controller's hand markers, and where they go on this level (world).
  std::vector<platform::Ref<platform::GameObject>> handMarkers;
  std::vector<platform::Vec3> handTargets;

  void OnEnable() override;
};
