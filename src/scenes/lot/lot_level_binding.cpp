/*
 * Enabling the level's root copies its pools and timings into the shared stand manager, then moves
 * the shared hand markers to this level's points.
 */
#include "scenes/lot/lot_level_binding.h"

#include "lot/start_stand_handler.h"

void LotLevelBinding::OnEnable() {
  if (StartStandHandler* h = stands.get()) {
    h->SimpleCars = SimpleCars;
    h->NumCars = NumCars;
    h->PetrolPumpCars = PetrolPumpCars;
    h->PowerUpCars = PowerUpCars;
    h->disableSignCars = disableSignCars;
    h->TaxiCars = TaxiCars;
    h->AmbulanceCars = AmbulanceCars;
    h->TimeToStartCounterForAllCars = TimeToStartCounterForAllCars;
    h->SpeedToDecreaseFillerAtStand = SpeedToDecreaseFillerAtStand;
    h->SpeedToinreaseFillerAtPark = SpeedToinreaseFillerAtPark;
  }
  // The shorter list sets the end; an empty marker is skipped without shifting later pairs.
  for (size_t i = 0; i < handMarkers.size() && i < handTargets.size(); ++i)
    if (platform::GameObject* marker = handMarkers[i].get())
      marker->transform().setPosition(handTargets[i]);
}
