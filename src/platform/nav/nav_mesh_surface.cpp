/*
 * Runs the life of a surface's mesh and crowd: enabling registers the surface and builds both,
 * each late update moves the crowd and then places its agents, and disabling tears both down. The
 * crowd is made on the mesh, so it goes first, and members_ lists the joined agents so that they
 * can be detached with it.
 */
#include "platform/nav/nav_mesh_surface.h"

#include <algorithm>

#include "platform/game_object.h"
#include "platform/log.h"
#include "platform/nav/nav_agent.h"
#include "platform/nav/nav_mesh_source.h"
#include "platform/world.h"

namespace platform {
namespace {

// Checks the object and its ancestors below root; root's own switch is not looked at.
bool shownUnder(const GameObject& object, const GameObject& root) {
  for (const GameObject* o = &object; o && o != &root; o = o->parent())
    if (!o->activeSelf()) return false;
  return true;
}

}  // namespace

NavMeshSurface* NavMeshSurface::instance(const World& world) {
  NavMeshSurface* s = world.registered<NavMeshSurface>();
  // A surface whose build failed stays registered but has no crowd, so it reads as null here.
  return s && s->isActiveAndEnabled() && s->crowd_ ? s : nullptr;
}

NavGeometry NavMeshSurface::CollectGeometry() const {
  NavGeometry g;
  // Read while the level is being shown, when its children do not yet
  // count as active: a source counts when it and its objects up to the
  // surface's are switched on.
  for (const NavMeshSource* src : gameObject().GetComponentsInChildren<NavMeshSource>(true)) {
    if (!src->enabled() || !shownUnder(src->gameObject(), gameObject())) continue;
    switch (src->kind) {
      case NavMeshSource::Kind::Surface:
        g.surfaces.push_back(src->worldBox());
        break;
      case NavMeshSource::Kind::Obstacle:
        g.obstacles.push_back(src->worldBox());
        break;
      case NavMeshSource::Kind::Area:
        g.areas.push_back(src->worldBox());
        break;
    }
  }
  return g;
}

bool NavMeshSurface::Build() {
  // The old crowd has to go before the assignment below destroys the mesh it was made on.
  releaseAll();
  std::string error;
  mesh_ = NavMesh::Build(CollectGeometry(), settings, &error);
  if (!mesh_) {
    Debug::LogError(gameObject().name + ": " + error);
    return false;
  }
  crowd_ = std::make_unique<NavCrowd>(*mesh_, maxAgents, settings.agentRadius * 2);
  for (const auto& [area, cost] : areaCosts) crowd_->setAreaCost(area, cost);
  return true;
}

void NavMeshSurface::OnEnable() {
  world().registerInstance(this);
  Build();
}

void NavMeshSurface::OnDisable() {
  releaseAll();
  mesh_.reset();
}

void NavMeshSurface::LateUpdate() {
  if (!crowd_) return;
  const float dt = world().time().deltaTime;
  crowd_->update(dt);
  // Agents are placed only after the whole crowd has moved; one the world has removed reads as
  // null and is skipped.
  for (const Ref<NavAgent>& a : members_)
    if (NavAgent* agent = a.get()) agent->place(dt);
}

void NavMeshSurface::join(NavAgent& agent) {
  if (!crowd_) return;
  NavAgentParams p;
  p.radius = agent.radius;
  p.height = agent.height;
  p.maxSpeed = agent.maxSpeed;
  p.maxAcceleration = agent.maxAcceleration;
  p.avoidance = agent.avoidance;
  const int id = crowd_->add(agent.transform().position(), p);
  // A refused agent keeps its fields and stays out of members_.
  if (id < 0) return;
  agent.id_ = id;
  agent.surface_ = this;
  members_.emplace_back(&agent);
}

void NavMeshSurface::leave(NavAgent& agent) {
  if (crowd_) crowd_->remove(agent.id_);
  // Also sweeps out handles whose agent is already gone.
  members_.erase(std::remove_if(members_.begin(), members_.end(),
                                [&](const Ref<NavAgent>& m) { return !m || m.get() == &agent; }),
                 members_.end());
}

void NavMeshSurface::releaseAll() {
  for (const Ref<NavAgent>& a : members_)
    if (NavAgent* agent = a.get()) {
      // An id means nothing once its crowd is gone, so each living agent is detached before the
      // reset.
      agent->id_ = -1;
      agent->surface_.reset();
      agent->requested_ = false;
    }
  members_.clear();
  crowd_.reset();
}

}  // namespace platform
