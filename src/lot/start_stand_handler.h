#pragma once
// Keeps the owned stands supplied with cars: it collects the free stands,
// picks for each the kind of car that arrives (simple, numbered or special,
// following the spots the player owns) and glides the car onto it. Cars are
// never made or removed: each kind has a fixed pool.
#include <string>
#include <vector>

#include "platform/component.h"
#include "platform/game_object.h"
#include "platform/object.h"
#include "platform/sequence.h"

class CarHandler;
class GameController;
class StartPoint;

class StartStandHandler : public platform::Component {
 public:
  using ObjectRef = platform::Ref<platform::GameObject>;
  using Pool = std::vector<ObjectRef>;

  // The glide onto a stand, seconds.
  static constexpr float kGlideSeconds = 1.5f;
  // After each car sent, before the next test, seconds.
  static constexpr float kPlacingGap = 0.1f;
  // From the first pass to the filler loop, and from a scan to the next loop, seconds.
  static constexpr float kStarterDelay = 0.2f;
  static constexpr float kRescanDelay = 1;

  std::vector<platform::Ref<StartPoint>> AllAvailableStands;
  Pool SimpleCars;
  // Element k is the car of type NumOne + k.
  Pool NumCars;
  Pool PetrolPumpCars;
  Pool PowerUpCars;
  Pool disableSignCars;
  Pool TaxiCars;
  Pool AmbulanceCars;
  // Grace before a standing car's patience runs, seconds.
  float TimeToStartCounterForAllCars = 0;
  // Patience drained and paying bar filled per second.
  float SpeedToDecreaseFillerAtStand = 0;
  float SpeedToinreaseFillerAtPark = 0;
  // Pause between passes, seconds.
  float poolingSpeedTime = 3;
  platform::Ref<GameController> GcRef;
  // Destinationtype values of owned numbered (0 .. 14) and special (15 .. 19)
  // spots, in order of ownership, duplicates kept.
  std::vector<int> numCountList;
  std::vector<int> otherAllTypeofPointList;
  // Indices into AllAvailableStands waiting for a car, worked from the head.
  std::vector<int> noOfAvailaleSlots;
  bool startPlacingNumCars = false;
  bool startPlacingOtherCars = false;
  int simpleCarIndex = 0;
  int numCarIndex = 0;
  int index = 0;
  int currentDisableCarNum = 0;
  int currentPowerCarNum = 0;
  int currentPumpCarNum = 0;
  int currentTaxiCarNum = 0;
  int currentAmbulanceNum = 0;
  int CountToPlaceNextOtherCar = 0;

  void Start() override;
  void SearchforAvailableStandsPoints();
  void PlaceSimpleCars(StartPoint* stand);
  void placeNumCars(StartPoint* stand);
  bool placeOtherCars(StartPoint* stand);
  int getNumCarPrabalityCount() const;
  bool checkToPlaceotherCar();
  platform::Sequence StartMoveToStand(platform::Ref<CarHandler> car,
                                      platform::Ref<StartPoint> stand, float time);
  platform::Sequence starter();
  platform::Sequence startPlacingCarForAvailableStandSlots();

 private:
  // The stand at the head of noOfAvailaleSlots, or null.
  StartPoint* head() const;
  bool headIsFree() const;
  void dropHead();
  // Sends `car` when it is free; false otherwise.
  bool sendCar(CarHandler* car, StartPoint& stand);
};
