// GameplayHandler's per-frame step: the press selects the vehicle under the
// pointer, a drag of at least 15 pixels commands it once.
#include "platform/input.h"
#include "platform/physics/physics.h"
#include "platform/render.h"
#include "platform/world.h"
#include "puzzle/gameplay_handler.h"
#include "puzzle/level_functionality.h"
#include "puzzle/swipe.h"
#include "puzzle_world/movement_script.h"
#include "puzzle_world/puzzle_tags.h"

namespace {

using platform::Vec2;

// The flags are tested in this order, so the first one set wins; with none set the result is None.
VehicleAxis facingOf(const MovementScript& m) {
  if (m.forwardAlongPositiveX) return VehicleAxis::PositiveX;
  if (m.forwardAlongNegativeX) return VehicleAxis::NegativeX;
  if (m.forwardAlongPositiveZ) return VehicleAxis::PositiveZ;
  if (m.forwardAlongNegativeZ) return VehicleAxis::NegativeZ;
  return VehicleAxis::None;
}

bool touchIsOver(const platform::Touch& t) {
  return t.phase == platform::TouchPhase::Ended || t.phase == platform::TouchPhase::Canceled;
}

}  // namespace

bool GameplayHandler::isBossLevel() const {
  return _levelFunctionality && _levelFunctionality->isBossLevel;
}

void GameplayHandler::Update() {
  onBackRequested();
  advancePowerUpTimers();
  // The back request and the power-up timers run before this check, so they go on while a win or
  // an open revive offer blocks swipes.
  if (!swipingEnabled || isRevive) return;
  const platform::Input& input = world().input();
  if (input.GetMouseButtonDown(0)) {
    const Vec2 at{input.mousePosition().x, input.mousePosition().y};
    if (!selectUnder(at)) return;
    isDraging = true;
    startTouch = at;
  }
  // A release ends the drag before the distance is measured, so a swipe must reach the threshold
  // while the pointer is still down.
  if (input.GetMouseButtonUp(0)) {
    isDraging = false;
    Reset();
  }
  // On touch screens the first touch is the primary pointer.
  bool touchHeld = false;
  Vec2 touchAt{0, 0};
  if (input.touchCount() > 0) {
    const platform::Touch& t = input.GetTouch(0);
    touchAt = t.position;
    if (t.phase == platform::TouchPhase::Began) {
      if (!selectUnder(t.position)) return;
      isDraging = true;
      startTouch = t.position;
    } else if (touchIsOver(t)) {
      isDraging = false;
      Reset();
    }
    touchHeld = !touchIsOver(t);
  }
  // Starting from zero makes a frame without a drag fall short of the threshold. A press at (100,
  // 100) moved to (112, 109) gives (12, 9), length 15, which is just enough.
  swipeDelta = {0, 0};
  if (isDraging && input.GetMouseButton(0))
    swipeDelta = Vec2{input.mousePosition().x, input.mousePosition().y} - startTouch;
  else if (isDraging && touchHeld)
    swipeDelta = touchAt - startTouch;
  if (glm::length(swipeDelta) < kMinSwipePixels) return;
  // A power-up introduction only points at its button: the player's swipes
  // drive as ever meanwhile, none is swallowed.
  commandSelected();
  // Drops the selection and the drag, so holding on after the command gives no second one until a
  // new press.
  Reset();
}

// Picks the vehicle for this press. True lets the caller start a drag even when nothing was hit,
// since commandSelected ignores an empty ms; false, for a draggable without a MovementScript on a
// boss level, ends the frame's step.
bool GameplayHandler::selectUnder(Vec2 screen) {
  platform::Camera* cam = platform::Camera::main(world());
  platform::RaycastHit hit;
  if (!cam || !platform::Physics::Raycast(world(), cam->ScreenPointToRay(screen), hit)) return true;
  platform::GameObject* o = hit.gameObject();
  if (!o) return true;
  if (!o->CompareTag(puzzle_tags::kDraggable)) {
    ms.reset();
    return true;
  }
  // With no moves left the vehicle is not selected, so commandSelected has nothing to charge or
  // drive.
  if (isBossLevel() && _levelFunctionality->totalMoves <= 0) {
    ms.reset();
    return true;
  }
  MovementScript* vehicle = o->GetComponent<MovementScript>();
  ms = vehicle;
  if (!vehicle && isBossLevel()) return false;
  lastVehicle = o;
  // The pose is stored at the press, before a swipe can drive the vehicle away. Clearing the
  // motion flags also lets a vehicle already under way take a new command, as commandSelected
  // turns down one with startMoving set.
  if (vehicle && !vehicle->isWaiting) {
    vehicle->reSpawnPos = o->transform().localPosition;
    vehicle->reSpawnRotation = o->transform().localRotation;
    if (vehicle->rb) vehicle->rb->setKinematic(true);
    vehicle->startMoving = vehicle->MoveForward = vehicle->MoveBackward = false;
  }
  if (hammerPowerUpInUse && vehicle && !vehicle->isWaiting) strikeWithHammer(*vehicle);
  return true;
}

void GameplayHandler::commandSelected() {
  const SwipeDirection direction = DirectionOf(swipeDelta);
  MovementScript* vehicle = ms.get();
  if (!vehicle) return;
  if (isBossLevel() && _levelFunctionality->totalMoves > 0) {
    // The move is used even when the vehicle cannot go.
    --_levelFunctionality->totalMoves;
    if (movesText) movesText->text = std::to_string(_levelFunctionality->totalMoves);
  }
  if (hammerPowerUpUsed || vehicle->isWaiting || vehicle->startMoving) return;
  switch (CommandFor(facingOf(*vehicle), direction)) {
    case DriveCommand::Forward:
      vehicle->MoveForward = true;
      vehicle->MoveBackward = false;
      vehicle->startMoving = true;
      ++movesMade;
      break;
    case DriveCommand::Backward:
      vehicle->MoveBackward = true;
      vehicle->MoveForward = false;
      vehicle->startMoving = true;
      ++movesMade;
      break;
    case DriveCommand::None:
      break;
  }
}

void GameplayHandler::Reset() {
  ms.reset();
  swipeDelta = {0, 0};
  startTouch = {0, 0};
  isDraging = false;
}
