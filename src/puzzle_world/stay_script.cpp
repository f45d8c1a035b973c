/*
 * Keeps stayFlag true while a draggable collider is in the sensor.
 */
#include "puzzle_world/stay_script.h"

#include "platform/game_object.h"
#include "platform/physics/physics.h"
#include "puzzle_world/puzzle_tags.h"

namespace {
bool isVehicle(platform::Collider& other) {
  return other.gameObject().CompareTag(puzzle_tags::kDraggable);
}
}  // namespace

void StayScript::OnTriggerEnter(platform::Collider& other) {
  if (isVehicle(other)) stayFlag = true;
}

void StayScript::OnTriggerStay(platform::Collider& other) {
  if (isVehicle(other)) stayFlag = true;
}

// With two vehicles inside, the first to leave clears the flag until the other's next stay report.
void StayScript::OnTriggerExit(platform::Collider& other) {
  if (isVehicle(other)) stayFlag = false;
}
