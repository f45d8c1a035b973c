#pragma once
// The puzzle world's own texts: tags, layer names, animator parameters and
// the names of authored objects the code looks up. Declared once, used by
// name everywhere else.
#include "puzzle_world/puzzle_layers.h"

namespace puzzle_tags {

// --- tags ---
// A selectable vehicle.
inline constexpr const char* kDraggable = "Draggable";
inline constexpr const char* kHurdle = "Hurdle";
inline constexpr const char* kGranny = "granny";
// The lot's exit zone.
inline constexpr const char* kParkingTag = "parkingTag";
// Barrier gates with an animator.
inline constexpr const char* kParking = "parking";
// The exit barrier that counts a vehicle as cleared.
inline constexpr const char* kParkingArm = "parking_arm";
// The lot boundary.
inline constexpr const char* kBoundaries = "boundaries";
inline constexpr const char* kMainCamera = "MainCamera";
// What a vehicle that knocked a pedestrian down is retagged to.
inline constexpr const char* kUntagged = "Untagged";

// --- layer names (numbers and names: puzzle_layers.h) ---
inline constexpr const char* kVehiclesLayer = puzzle_layers::kVehicles.name;
inline constexpr const char* kMovingVehicleLayer = puzzle_layers::kMovingVehicle.name;
inline constexpr const char* kIgnoreVehicleLayer = puzzle_layers::kIgnoreVehicle.name;
inline constexpr const char* kWaterLayer = puzzle_layers::kWater.name;
inline constexpr const char* kHurdleLayer = puzzle_layers::kHurdle.name;

// --- animator parameters ---
inline constexpr const char* kMove = "Move";
inline constexpr const char* kRight = "right";
inline constexpr const char* kLeft = "left";
inline constexpr const char* kFront = "front";
inline constexpr const char* kBack = "back";
inline constexpr const char* kGateUp = "up";
inline constexpr const char* kGateDown = "down";

// --- authored object names ---
inline constexpr const char* kParkingWalls = "PARKING WALLS";
inline constexpr const char* kLevelPath = "LEVEL PATH";
// Route objects of a pedestrian are named this followed by their index.
inline constexpr const char* kWaypointPrefix = "WP";

}  // namespace puzzle_tags
