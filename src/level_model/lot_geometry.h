#pragma once
// Ties the grid to the game's world, so that a grid level can be written as
// a level asset (positions in metres, Euler angles in degrees, as the asset's
// arrays hold them) and an asset read back onto the grid.
//
// Placement: a piece stands on the centre of its cells; a vehicle's origin
// is the centre of its body, which is centred on its cells and turned by
// the yaw the level builder reads its facing from (+Z 0, +X 90, -Z 180,
// -X 270 degrees). A pedestrian stands on its first route point, looking
// along its route. A closed exit is a barrier just outside the lot at the
// end of its lane with its near face on the lot's edge, so that a vehicle
// stops at it as at any barrier, short of the exit zone beyond the edge.
//
// The grid stays true in play only if the bodies fit their cells: a vehicle
// that hits something backs off `backOffDistance` after pressing into it by
// up to `contactOvershoot`, and must then still stand on the cells the model
// gives it, reaching into a neighbouring cell no farther than a vehicle
// passing there keeps clear. check() tests one stop against a centred
// barrier or vehicle of every kind; stops against vehicles that are off
// centre themselves add up along a lane, which only playing the levels in
// the game's physics proves harmless. Barriers are scaled to a square
// footprint so that a vehicle stops as short of one as of a vehicle side.
// The defaults follow the puzzle world's lot grid and templates (2.5 m
// cells, car, van, bus and car-out bodies); keep them in step.
#include <optional>
#include <string>
#include <vector>

#include "level_model/grid_level.h"

namespace level_model {

struct Vec3f {
  float x = 0;
  float y = 0;
  float z = 0;
  friend bool operator==(const Vec3f&, const Vec3f&) = default;
};

struct VehiclePose {
  Vec3f position;
  Vec3f eulerAngles;
  // Cells; picks the template.
  int length = 2;
  bool carOut = false;
};

struct BarrierPose {
  Vec3f position;
  Vec3f eulerAngles;
  Vec3f scale{1, 1, 1};
};

struct PedestrianPose {
  Vec3f position;
  Vec3f eulerAngles;
  std::vector<Vec3f> routePositions;
  std::vector<Vec3f> routeEulerAngles;
};

// A level's pieces as the level asset holds them, in the grid level's order;
// closed exits follow the barriers.
struct WorldLayout {
  std::vector<VehiclePose> vehicles;
  std::vector<BarrierPose> barriers;
  std::vector<PedestrianPose> pedestrians;
};

// A vehicle template's body, m.
struct VehicleBody {
  int cells = 2;
  float length = 4.4f;
  float width = 1.9f;
};

struct LotGeometry {
  // Side of one cell, m.
  float cellSize = 2.5f;
  // World position of the outer corner of cell (0, 0), on the lot's -X, -Z
  // side; its y is the ground, m.
  Vec3f origin{};
  // Height of the pieces' origins above the ground, m.
  float vehicleHeight = 1.0f;
  float barrierHeight = 0.0f;
  float pedestrianHeight = 0.0f;
  // Every vehicle body that may stand on the grid.
  std::vector<VehicleBody> bodies{
      {2, 4.4f, 1.9f}, {2, 4.8f, 2.0f}, {3, 7.0f, 2.2f}, {2, 4.8f, 2.0f}};
  // The barrier template's footprint across and along its facing (its local
  // x and z), and the square footprint it is scaled to, m.
  float barrierTemplateWidth = 2.2f;
  float barrierTemplateDepth = 0.5f;
  float barrierFootprint = 2.2f;
  // Body radius of a pedestrian, m.
  float pedestrianRadius = 0.3f;
  // How far a vehicle jumps back after a hit (MovementScript.reverseDistance), m.
  float backOffDistance = 0.35f;
  // How far a driving vehicle may press into what it hits before the contact
  // report stops it: its speed times the physics step (10 x 55 x 0.02 m/s
  // for 0.02 s), m.
  float contactOvershoot = 0.22f;

  // The geometry with `origin` set so that a lot of this many cells is
  // centred on the world origin, as the environment templates lay it out.
  static LotGeometry centredOn(int width, int height);

  Vec3f cellCentre(Cell c, float height) const;
  // Empty when the bodies keep to their cells after a stop (see above), else why not.
  std::string check() const;

  VehiclePose vehiclePose(const Vehicle& v, bool carOut) const;
  BarrierPose barrierPose(Cell c) const;
  BarrierPose closedExitPose(const ClosedExit& e, int width, int height) const;
  PedestrianPose pedestrianPose(const Pedestrian& p) const;
  WorldLayout toWorld(const GridLevel& level) const;

  // The grid piece at a pose; nullopt with `error` set when the pose is not
  // on the grid (or, for a vehicle, not turned as the builder can read).
  std::optional<Vehicle> vehicleAt(const VehiclePose& pose, std::string& error) const;
  std::optional<Cell> cellAt(Vec3f position, std::string& error) const;
  std::optional<ClosedExit> closedExitAt(Vec3f position, int width, int height) const;
  // The lot of `width` x `height` cells holding the layout's pieces; barriers
  // standing where closedExitPose puts them become closed exits.
  std::optional<GridLevel> fromWorld(const WorldLayout& layout, int width, int height,
                                     std::string& error) const;
};

// The facing the level builder gives a vehicle turned by these Euler angles:
// (0, 0, 0) +Z; (0, +-180, 0) -Z; (0, 90, 0) or (0, -270, 0) +X; (0, 270, 0)
// or (0, -90, 0) -X; nothing for any other turn.
std::optional<Direction> facingOfEuler(Vec3f eulerAngles);
// The yaw in degrees that the builder reads as this facing.
float yawOf(Direction facing);

}  // namespace level_model
