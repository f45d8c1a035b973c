#include "platform/nav/nav_crowd.h"

#include <DetourCommon.h>
#include <DetourCrowd.h>
#include <DetourNavMeshQuery.h>

namespace platform {
namespace {

// The agents' avoidance: Detour's "low" adaptive sampling, cheap enough
// for a few dozen agents a frame.
dtObstacleAvoidanceParams avoidanceParams() {
  dtObstacleAvoidanceParams p{};
  p.velBias = 0.5f;
  p.weightDesVel = 2.0f;
  p.weightCurVel = 0.75f;
  p.weightSide = 0.75f;
  p.weightToi = 2.5f;
  p.horizTime = 2.5f;
  p.gridSize = 33;
  p.adaptiveDivs = 5;
  p.adaptiveRings = 2;
  p.adaptiveDepth = 1;
  return p;
}

dtCrowdAgentParams detourParams(const NavAgentParams& a) {
  dtCrowdAgentParams p{};
  p.radius = a.radius;
  p.height = a.height;
  p.maxAcceleration = a.maxAcceleration;
  p.maxSpeed = a.maxSpeed;
  p.collisionQueryRange = a.radius * 8;
  p.pathOptimizationRange = a.radius * 30;
  p.separationWeight = 2;
  // No visibility shortcuts: Detour's ray ignores area costs, so it would
  // cut across the costly areas the path went round.
  p.updateFlags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OPTIMIZE_TOPO;
  // No separation steering: Detour applies it across the whole query range,
  // which holds two agents bound for neighbouring spots apart short of both.
  // Overlaps are still pushed apart by the collision step.
  if (a.avoidance) p.updateFlags |= DT_CROWD_OBSTACLE_AVOIDANCE;
  p.obstacleAvoidanceType = 0;
  p.queryFilterType = 0;
  return p;
}

// Half extents of the box searched for the mesh point nearest a position, metres.
constexpr float kReach[3] = {2, 4, 2};

}  // namespace

NavCrowd::NavCrowd(NavMesh& mesh, int maxAgents, float maxAgentRadius)
    : mesh_(mesh), crowd_(dtAllocCrowd()), capacity_(maxAgents) {
  crowd_->init(maxAgents, maxAgentRadius, mesh.detourMesh());
  const dtObstacleAvoidanceParams avoid = avoidanceParams();
  crowd_->setObstacleAvoidanceParams(0, &avoid);
}

NavCrowd::~NavCrowd() {
  dtFreeCrowd(crowd_);
}

int NavCrowd::add(Vec3 position, const NavAgentParams& params) {
  Vec3 onMesh;
  if (!mesh_.FindNearest(position, onMesh, kReach[0])) return -1;
  const dtCrowdAgentParams p = detourParams(params);
  return crowd_->addAgent(&onMesh.x, &p);
}

void NavCrowd::remove(int id) {
  if (active(id)) crowd_->removeAgent(id);
}

void NavCrowd::setParams(int id, const NavAgentParams& params) {
  if (!active(id)) return;
  const dtCrowdAgentParams p = detourParams(params);
  crowd_->updateAgentParameters(id, &p);
}

bool NavCrowd::setTarget(int id, Vec3 target) {
  if (!active(id)) return false;
  dtPolyRef ref = 0;
  float nearest[3];
  crowd_->getNavMeshQuery()->findNearestPoly(&target.x, kReach, crowd_->getFilter(0), &ref,
                                             nearest);
  if (!ref) {
    crowd_->resetMoveTarget(id);
    return false;
  }
  return crowd_->requestMoveTarget(id, ref, nearest);
}

void NavCrowd::clearTarget(int id) {
  if (active(id)) crowd_->resetMoveTarget(id);
}

void NavCrowd::setAreaCost(int area, float cost) {
  if (area > kNavNotWalkable && area <= kMaxNavArea)
    crowd_->getEditableFilter(0)->setAreaCost(area, cost);
}

void NavCrowd::update(float seconds) {
  if (seconds > 0) crowd_->update(seconds, nullptr);
}

bool NavCrowd::active(int id) const {
  return id >= 0 && id < capacity_ && crowd_->getAgent(id)->active;
}

Vec3 NavCrowd::position(int id) const {
  if (!active(id)) return {0, 0, 0};
  const float* p = crowd_->getAgent(id)->npos;
  return {p[0], p[1], p[2]};
}

Vec3 NavCrowd::velocity(int id) const {
  if (!active(id)) return {0, 0, 0};
  const float* v = crowd_->getAgent(id)->vel;
  return {v[0], v[1], v[2]};
}

bool NavCrowd::reachedEnd(int id, float distance) const {
  if (!active(id)) return false;
  const dtCrowdAgent* a = crowd_->getAgent(id);
  if (a->state != DT_CROWDAGENT_STATE_WALKING || a->targetState != DT_CROWDAGENT_TARGET_VALID)
    return false;
  return dtVdist2D(a->npos, a->corridor.getTarget()) <= distance;
}

bool NavCrowd::partialPath(int id) const {
  return active(id) && crowd_->getAgent(id)->partial;
}

int NavCrowd::activeCount() const {
  int n = 0;
  for (int i = 0; i < capacity_; ++i) n += active(i) ? 1 : 0;
  return n;
}

}  // namespace platform
