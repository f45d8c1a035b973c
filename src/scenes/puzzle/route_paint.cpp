/*
 * Turns a walker's waypoints into flat strips under one parent, one strip for each pair of
 * neighbouring points.
 */
#include "scenes/puzzle/route_paint.h"

#include <string>
#include <vector>

#include "content/game_looks.h"
#include "content/look_names.h"
#include "platform/game_object.h"
#include "platform/render.h"
#include "platform/world.h"
#include "puzzle_world/waypoints.h"
#include "puzzle_world/waypoints1.h"

namespace {

using platform::GameObject;
using platform::Vec3;

// The paint lies this high over the lot, under every vehicle, metres.
constexpr float kLift = 0.03f;

std::vector<Vec3> routeOf(GameObject& root) {
  std::vector<Vec3> points;
  if (root.childCount() == 0) return points;
  GameObject& body = *root.child(0);
  const auto* w = body.GetComponent<Waypoints>();
  const auto* w1 = w ? nullptr : body.GetComponent<Waypoints1>();
  // Waypoints takes precedence over Waypoints1, and with neither the list is empty. The
  // conditional yields a temporary, which the reference keeps alive for the loop.
  const auto& list = w ? w->waypoints : w1 ? w1->waypoints : decltype(w->waypoints){};
  for (const auto& p : list)
    if (p) points.push_back(p->transform().position());
  return points;
}

}  // namespace

void RoutePaint::Start() {
  std::vector<Vec3> points = routeOf(gameObject());
  if (points.empty()) return;
  // Doubling a lone point gives the loop one leg of zero length, which becomes the patch.
  if (points.size() == 1) points.push_back(points.front());
  GameObject* paint = world().CreateObject("RoutePaint", &gameObject());
  for (size_t k = 0; k + 1 < points.size(); ++k) {
    const Vec3 a = points[k], b = points[k + 1];
    GameObject* strip = world().CreateObject("Leg" + std::to_string(k), paint);
    Vec3 mid = (a + b) * 0.5f;
    mid.y = kLift;
    strip->transform().setPosition(mid);
    const Vec3 along{b.x - a.x, 0, b.z - a.z};
    // A zero-length leg has no direction to look along, so it keeps its default rotation.
    if (glm::length(along) > 1e-3f) strip->transform().LookAt(mid + along);
    auto* r = strip->AddComponent<platform::MeshRenderer>();
    r->mesh = content::Look(world(), look_names::kCrossing);
    // With the default overhang of 1, a 4 m leg gives a 6 m strip, and a lone point a 2 m one.
    r->size = {width, 0.02f, glm::length(along) + 2 * overhang};
    r->color = color;
    r->castShadows = false;
  }
}
