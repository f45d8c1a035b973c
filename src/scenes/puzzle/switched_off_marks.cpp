#include "scenes/puzzle/switched_off_marks.h"

#include <algorithm>

#include "content/game_looks.h"
#include "content/look_names.h"
#include "platform/game_object.h"
#include "platform/physics/physics.h"
#include "platform/render.h"
#include "platform/world.h"
#include "puzzle/gameplay_handler.h"
#include "puzzle/tagged_objects.h"
#include "puzzle_world/puzzle_tags.h"

namespace {

using platform::GameObject;
using platform::Vec3;

// The outline reaches this far round what it marks, lies this high, metres.
constexpr float kMargin = 0.35f;
constexpr float kLift = 0.03f;
// A marked object without a box (none of the templates): this footprint, metres.
constexpr float kDefaultSide = 1.5f;
// A pedestrian's mark reaches round the sign hovering over it, metres.
constexpr float kPedestrianSide = 3.4f;

// The ground footprint of `o`, metres: its box, scaled.
platform::Vec2 footprint(GameObject& o) {
  const Vec3 scale = o.transform().localScale;
  if (auto* box = o.GetComponent<platform::BoxCollider>())
    return {box->size.x * scale.x, box->size.z * scale.z};
  return {kDefaultSide, kDefaultSide};
}

}  // namespace

void SwitchedOffMarks::LateUpdate() {
  GameplayHandler* gh = GameplayHandler::instance(world());
  mark(gh && gh->disableBarriersPowerUpUsed, barriers, puzzle_tags::kHurdle, barrierColor, 0,
       barrierMarks_);
  mark(gh && gh->disableGranniesPowerUpUsed, pedestrians, puzzle_tags::kGranny, pedestrianColor,
       kPedestrianSide, pedestrianMarks_);
}

void SwitchedOffMarks::mark(bool on, const platform::Ref<GameObject>& container, const char* tag,
                            platform::Color color, float minSide,
                            std::vector<platform::Ref<GameObject>>& marks) {
  const std::vector<GameObject*> targets =
      on ? TaggedBelow(container.get(), tag) : std::vector<GameObject*>{};
  if (marks.size() != targets.size()) {
    removeMarks(marks);
    for (GameObject* target : targets) marks.emplace_back(makeMark(*target, color, minSide));
  }
  // On the ground under each, turned with it (a pedestrian may still turn).
  for (size_t i = 0; i < targets.size(); ++i) {
    if (!marks[i]) continue;
    Vec3 at = targets[i]->transform().position();
    at.y = kLift;
    marks[i]->transform().setPosition(at);
    marks[i]->transform().setRotation(targets[i]->transform().rotation());
  }
}

GameObject* SwitchedOffMarks::makeMark(GameObject& target, platform::Color color, float minSide) {
  GameObject* m = world().CreateObject("SwitchedOffMark", &gameObject());
  auto* r = m->AddComponent<platform::MeshRenderer>();
  r->mesh = content::Look(world(), look_names::kFrame);
  const platform::Vec2 f = footprint(target);
  r->size = {std::max(minSide, f.x + 2 * kMargin), 0.02f, std::max(minSide, f.y + 2 * kMargin)};
  r->color = color;
  r->castShadows = false;
  return m;
}

void SwitchedOffMarks::removeMarks(std::vector<platform::Ref<GameObject>>& marks) {
  for (const auto& m : marks)
    if (m) world().Destroy(m.get());
  marks.clear();
}
