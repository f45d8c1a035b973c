#include "app/autoplay/player_hands.h"

#include <algorithm>
#include <cmath>

#include "platform/ads_sim/ad_networks.h"
#include "platform/physics/physics.h"
#include "platform/render.h"
#include "platform/ui.h"
#include "platform/world.h"
#include "puzzle/gameplay_handler.h"
#include "puzzle_world/movement_script.h"
#include "puzzle_world/piece_measures.h"

namespace player_hands {

namespace {

using platform::Vec2;
using platform::Vec3;

// Half the length of the shortest vehicle, the car, metres.
constexpr float kHalfCarLength = piece_measures::kVehicleBodies[lot_grid::kCar].length / 2;

// How far beyond the parking area's edge a leaving vehicle's centre is on
// the exit road, past the exit zone and the walls, metres.
constexpr float kOnTheRoad = lot_grid::kExitZoneDepth + lot_grid::kRoadOffset - 0.5f;

}  // namespace

bool Showing(const platform::Ref<platform::GameObject>& panel) {
  return panel && panel->activeInHierarchy();
}

Vec2 ScreenDirection(level_model::Swipe s) {
  switch (s) {
    case level_model::Swipe::Left:
      return {-1, 0};
    case level_model::Swipe::Right:
      return {1, 0};
    case level_model::Swipe::Up:
      return {0, 1};
    case level_model::Swipe::Down:
      return {0, -1};
  }
  return {0, 0};
}

bool VehicleDriving(const std::vector<platform::Ref<MovementScript>>& vehicles,
                    lot_grid::LotSize lot) {
  for (const auto& v : vehicles) {
    if (!v || !(v->startMoving || v->isWaiting || v->boundaryFlag)) continue;
    // A leaving vehicle crosses the boundary while it still turns onto the
    // road beside the lot, where its tail can clip a vehicle at the lot's
    // edge: it is out of everyone's way once it is on the road.
    const Vec3 p = v->transform().position();
    const float outside = std::max(std::fabs(p.x) - lot_grid::HalfWidth(lot),
                                   std::fabs(p.z) - lot_grid::HalfDepth(lot));
    if (outside < kOnTheRoad) return true;
  }
  return false;
}

bool Decided(platform::World& world) {
  GameplayHandler* gh = GameplayHandler::instance(world);
  return gh && (Showing(gh->completePanel) || Showing(gh->failPanel) || Showing(gh->revivePenal));
}

void ClosePopup(const platform::Ref<platform::GameObject>& panel) {
  if (!Showing(panel)) return;
  for (platform::Button* b : panel->GetComponentsInChildren<platform::Button>()) {
    if (b->interactable && b->gameObject().activeInHierarchy()) {
      b->Click();
      return;
    }
  }
}

void ClosePopups(platform::World& world) {
  GameplayHandler* gh = GameplayHandler::instance(world);
  if (!gh) return;
  ClosePopup(gh->grannyPanel);
  ClosePopup(gh->challangeModeTutorial);
}

Vec2 PressPoint(platform::World& world, const MovementScript& vehicle) {
  platform::Camera* camera = platform::Camera::main(world);
  const platform::Transform& t = vehicle.transform();
  Vec2 first{0, 0};
  // Along the roof from the middle out to either end, as a player taps the
  // part of a vehicle they can see when a taller one stands in front of it.
  for (float along : {0.0f, 0.3f, -0.3f, 0.6f, -0.6f, 0.9f, -0.9f}) {
    const Vec3 at = t.position() + t.forward() * (along * kHalfCarLength) + Vec3{0, 0.7f, 0};
    const Vec3 screen = camera->WorldToScreenPoint(at);
    const Vec2 point{screen.x, screen.y};
    if (along == 0.0f) first = point;
    platform::RaycastHit hit;
    if (platform::Physics::Raycast(world, camera->ScreenPointToRay(point), hit) &&
        hit.gameObject() == &vehicle.gameObject())
      return point;
  }
  return first;
}

bool AdOnScreen(platform::World& world) {
  return platform::AdNetworksOf(world).simulation->currentOverlay() != nullptr;
}

}  // namespace player_hands
