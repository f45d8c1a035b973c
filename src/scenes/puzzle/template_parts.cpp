/*
 * Creates the small pieces that templates and scenes are assembled from: each child builder makes
 * an object under the given parent, places it in the parent's space and returns it for further
 * setup, while AddBox works on an existing object.
 */
#include "scenes/puzzle/template_parts.h"

#include "platform/physics/physics.h"
#include "platform/world.h"

namespace template_parts {

using platform::GameObject;

// The size goes to the renderer, not to the transform's scale, so children added to the result are
// not stretched.
GameObject* MeshChild(platform::World& world, GameObject* parent, const std::string& name,
                      platform::MeshHandle mesh, platform::Vec3 size, platform::Color color,
                      platform::Vec3 at) {
  GameObject* o = world.CreateObject(name, parent);
  o->transform().localPosition = at;
  auto* r = o->AddComponent<platform::MeshRenderer>();
  r->mesh = mesh;
  r->size = size;
  r->color = color;
  return o;
}

platform::BoxCollider* AddBox(GameObject& object, platform::Vec3 size, platform::Vec3 center,
                              bool trigger) {
  auto* box = object.AddComponent<platform::BoxCollider>();
  box->size = size;
  box->center = center;
  box->isTrigger = trigger;
  return box;
}

// Only describes the effect; callers decide how it starts, for example by setting playOnAwake on
// the returned object's ParticleSystem.
GameObject* EffectChild(platform::World& world, GameObject* parent, const std::string& name,
                        const std::string& effect, platform::Color color, float seconds, bool loop,
                        platform::Vec3 at) {
  GameObject* o = world.CreateObject(name, parent);
  o->transform().localPosition = at;
  auto* p = o->AddComponent<platform::ParticleSystem>();
  p->effect = effect;
  p->color = color;
  p->duration = seconds;
  p->loop = loop;
  return o;
}

// Has nothing to draw; it only carries a local position and rotation for others to read.
GameObject* Marker(platform::World& world, GameObject* parent, const std::string& name,
                   platform::Vec3 at, platform::Vec3 euler) {
  GameObject* o = world.CreateObject(name, parent);
  o->transform().localPosition = at;
  o->transform().setLocalEulerAngles(euler);
  return o;
}

}  // namespace template_parts
