#include "scenes/lot/lot_level_binding.h"

#include <algorithm>

#include "lot/start_stand_handler.h"
#include "platform/render.h"
#include "platform/world.h"

namespace {

// The interface's reference screen, pixels: a reference pixel is this many
// screen pixels on the shorter fit.
constexpr float kReferenceWidth = 540, kReferenceHeight = 960;

// A point the main camera sees `pixels` reference pixels below where it sees
// `target.at`, on the ground; the point itself without a camera.
platform::Vec3 pointOf(platform::World& world, const LotLevelBinding::HandTarget& target) {
  platform::Camera* camera = platform::Camera::main(world);
  if (target.pixelsBelow <= 0 || !camera) return target.at;
  const platform::Screen& screen = world.screen();
  const float scale = std::min(static_cast<float>(screen.width) / kReferenceWidth,
                               static_cast<float>(screen.height) / kReferenceHeight);
  const platform::Vec3 seen = camera->WorldToScreenPoint(target.at);
  const platform::Ray ray = camera->ScreenPointToRay({seen.x, seen.y - target.pixelsBelow * scale});
  if (ray.direction.y >= 0) return target.at;
  return ray.origin + ray.direction * (-ray.origin.y / ray.direction.y);
}

}  // namespace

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
  placeHand();
}

// Again before the level's first frame: by then its camera sees the lot.
void LotLevelBinding::Start() {
  placeHand();
}

void LotLevelBinding::placeHand() {
  for (size_t i = 0; i < handMarkers.size() && i < handTargets.size(); ++i)
    if (platform::GameObject* marker = handMarkers[i].get())
      marker->transform().setPosition(pointOf(world(), handTargets[i]));
}
