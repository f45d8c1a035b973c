#pragma once
// Agents steering over one navigation mesh with DetourCrowd: each follows
// its path at its own speed and acceleration, keeps clear of the others
// and slows down on its last metres. Stepped by the caller with the game's
// frame time, so the same steps give the same moves in every run.
#include <memory>

#include "platform/math.h"
#include "platform/nav/nav_mesh.h"

class dtCrowd;

namespace platform {

struct NavAgentParams {
  // Metres.
  float radius = 0.5f;
  float height = 2;
  // Metres per second, and per second squared.
  float maxSpeed = 3.5f;
  float maxAcceleration = 8;
  // Steers around the other agents (overlaps are pushed apart either way).
  bool avoidance = true;
};

class NavCrowd {
 public:
  // Room for `maxAgents` agents of at most `maxAgentRadius` metres.
  NavCrowd(NavMesh& mesh, int maxAgents, float maxAgentRadius = 2);
  ~NavCrowd();
  NavCrowd(const NavCrowd&) = delete;
  NavCrowd& operator=(const NavCrowd&) = delete;

  // A new agent at the mesh point nearest `position`; -1 when the crowd is
  // full or no mesh is within 2 m.
  int add(Vec3 position, const NavAgentParams& params);
  void remove(int id);
  void setParams(int id, const NavAgentParams& params);
  // Sends the agent towards the mesh point nearest `target`; false when
  // there is none (the agent then stops).
  bool setTarget(int id, Vec3 target);
  void clearTarget(int id);
  // Cost per metre of crossing polygons of `area` (1 .. kMaxNavArea), for
  // every agent; plain ground costs 1.
  void setAreaCost(int area, float cost);

  // Moves every agent by `seconds`; nothing at 0.
  void update(float seconds);

  bool active(int id) const;
  Vec3 position(int id) const;
  Vec3 velocity(int id) const;
  // The agent has its path and stands within `distance` metres (measured
  // across, ignoring height) of where the path ends: the target, or the
  // reachable point nearest it.
  bool reachedEnd(int id, float distance) const;
  // The path found ends short of the target (it cannot be reached).
  bool partialPath(int id) const;
  int activeCount() const;
  int capacity() const { return capacity_; }

 private:
  NavMesh& mesh_;
  dtCrowd* crowd_ = nullptr;
  int capacity_ = 0;
};

}  // namespace platform
