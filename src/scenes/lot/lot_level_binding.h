#pragma once
// Scene art on a lot level's root: when the level is shown it hands the
// scene's stand manager this level's car pools and timings, and puts the
// tutorial's hand positions on this level's first stand, first spot, first
// tags for sale and next-level offer (read off the level camera where a tag
// hangs from its point, again whenever the camera moves). Every level of the scene has its own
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
  // Where the hand points: a world point, or as many reference pixels below
  // where the level camera sees it (a tag that hangs from the point).
  struct HandTarget {
    platform::Vec3 at{0, 0, 0};
    float pixelsBelow = 0;
  };
  // The controller's hand markers, and where they go on this level.
  std::vector<platform::Ref<platform::GameObject>> handMarkers;
  std::vector<HandTarget> handTargets;

  void OnEnable() override;
  void Start() override;
  void LateUpdate() override;

 private:
  void placeHand();
};
