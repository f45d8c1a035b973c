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

// And whenever the camera has moved on: a point below a tag on the screen
// lies elsewhere on the ground once the camera sees the lot from elsewhere.
void LotLevelBinding::LateUpdate() {
  placeHand();
}

void LotLevelBinding::placeHand() {
  // A marker is moved only when its point moved, so that a still lot stays still.
  constexpr float kMoved = 0.001f;
  for (size_t i = 0; i < handMarkers.size() && i < handTargets.size(); ++i)
    if (platform::GameObject* marker = handMarkers[i].get()) {
      const platform::Vec3 at = pointOf(world(), handTargets[i]);
      if (glm::length(at - marker->transform().position()) > kMoved)
        marker->transform().setPosition(at);
    }
}
