/*
 * Each frame, decides from the controller's held vehicle whether the arrow shows, then lays it on
 * that vehicle's roof and stretches it to the vehicle's length.
 */
#include "scenes/puzzle/selection_arrow.h"

#include "platform/game_object.h"
#include "platform/physics/physics.h"
#include "platform/render.h"
#include "puzzle/gameplay_handler.h"
#include "puzzle_world/movement_script.h"

namespace {
// The arrow reaches this far beyond the vehicle's ends, and floats this
// high over its roof, metres.
constexpr float kOverhang = 1.4f;
constexpr float kLift = 0.08f;
constexpr float kWidth = 1.3f;
}  // namespace

void SelectionArrow::LateUpdate() {
  if (!arrow) return;
  GameplayHandler* gh = GameplayHandler::instance(world());
  MovementScript* m = gh ? gh->ms.get() : nullptr;
  // The order matters: m is tested before it is dereferenced, and a non-null m implies a non-null
  // gh.
  const bool show =
      m && gh->isDraging && !m->startMoving && !m->isWaiting && m->axis() != VehicleAxis::None;
  arrow->SetActive(show);
  if (!show) return;
  const platform::Transform& v = m->transform();
  platform::Vec3 top = v.position();
  float length = 4;
  // A vehicle without a box falls back to its own origin and a length of 4, giving an arrow 4 + 2
  // * 1.4 = 6.8 metres long.
  if (auto* box = m->gameObject().GetComponent<platform::BoxCollider>()) {
    top = v.TransformPoint(box->center + platform::Vec3{0, box->size.y / 2, 0});
    length = box->size.z;
  }
  arrow->transform().setPosition(top + platform::Vec3{0, kLift, 0});
  arrow->transform().setRotation(v.rotation());
  if (auto* r = arrow->GetComponent<platform::MeshRenderer>())
    r->size = {kWidth, 0.04f, length + 2 * kOverhang};
}
