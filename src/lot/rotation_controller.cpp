/*
 * Turns its object every frame, scaled by frame time to keep the rate steady.
 */
#include "lot/rotation_controller.h"

#include "platform/game_object.h"
#include "platform/world.h"

void RotationController::Update() {
  const float dt = world().time().deltaTime;
  transform().Rotate(platform::Vec3{speedX, speedY, speedZ} * dt);
}
