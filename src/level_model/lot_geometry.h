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
// barrier or vehicle of every kind, and that one stopped by a closed exit
// stays short of the exit zone; stops against vehicles that are off
// centre themselves add up along a lane, which only playing the levels in
// the game's physics proves harmless. Barriers are scaled to a square
// footprint so that a vehicle stops as short of one as of a vehicle side.
//
// The measures are the game's, filled in by level_asset::GameGeometry from
// the puzzle world's lot grid and piece measures; the model itself holds
// none of them, so that it stands without the game.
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

// Scaled to the square footprint; the scale depends on the template, which
// is the level asset's to choose.
struct BarrierPose {
  Vec3f position;
  Vec3f eulerAngles;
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
  float length = 0;
  float width = 0;
};

struct LotGeometry {
  // Side of one cell, m.
  float cellSize = 0;
  // World position of the outer corner of cell (0, 0), on the lot's -X, -Z
  // side; its y is the ground, m.
  Vec3f origin{};
  // Height of the pieces' origins above the ground, m.
  float vehicleHeight = 0;
  float barrierHeight = 0;
  float pedestrianHeight = 0;
  // Every vehicle body that may stand on the grid.
  std::vector<VehicleBody> bodies;
  // Side of the square footprint a barrier is scaled to, m.
  float barrierFootprint = 0;
  // Body width of a pedestrian, m.
  float pedestrianWidth = 0;
  // How far a vehicle jumps back after a hit, m.
  float backOffDistance = 0;
  // How far a driving vehicle may press into what it hits before the contact
  // report stops it, m.
  float contactOvershoot = 0;
  // How far beyond the lot's edge the exit zone begins, m: a vehicle that
  // a closed exit stops must not reach it.
  float exitZoneGap = 0;

  // This geometry with `origin` set so that a lot of this many cells is
  // centred on the world origin, as the environment templates lay it out.
  LotGeometry centredOn(int width, int height) const;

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
std::optional<Direction> FacingOfEuler(Vec3f eulerAngles);
// The yaw in degrees that the builder reads as this facing.
float YawOf(Direction facing);

}  // namespace level_model
