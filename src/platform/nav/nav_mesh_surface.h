#pragma once
// The navigation surface of a scene: when its object is shown it builds a
// mesh from the NavMeshSource boxes below it and opens a crowd on it, and
// after every frame's steps it moves the crowd by the game's frame time and
// places the agents (NavAgent) that drive on it. The surface enabled last is
// the world's; agents find it through instance().
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/component.h"
#include "platform/nav/nav_crowd.h"
#include "platform/nav/nav_geometry.h"
#include "platform/nav/nav_mesh.h"
#include "platform/object.h"

namespace platform {

class NavAgent;

class NavMeshSurface : public Component {
 public:
  NavBuildSettings settings;
  // Agents the crowd holds at once.
  int maxAgents = 32;
  // Cost per metre of each area id (plain ground costs 1).
  std::vector<std::pair<int, float>> areaCosts;

  // The world's surface with a mesh, or null.
  static NavMeshSurface* instance(const World& world);

  // Builds the mesh from the active sources below the object; on failure
  // the error is logged and the surface has no mesh. Agents on the old
  // mesh leave it.
  bool Build();
  // The geometry the sources give now.
  NavGeometry CollectGeometry() const;
  const NavMesh* mesh() const { return mesh_.get(); }
  NavCrowd* crowd() const { return crowd_.get(); }

  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override;

 private:
  friend class NavAgent;
  void join(NavAgent& agent);
  void leave(NavAgent& agent);
  void releaseAll();

  std::unique_ptr<NavMesh> mesh_;
  std::unique_ptr<NavCrowd> crowd_;
  std::vector<Ref<NavAgent>> members_;
};

}  // namespace platform
