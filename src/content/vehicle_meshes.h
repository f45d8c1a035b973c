#pragma once
// Low-poly vehicles: body, cabin glass, roof, wheels, lamps and bumpers,
// dressed in one of the six pack looks. Standing on y 0 (the game's looks
// centre them), front towards +z, filling `size` (width x, height y, length
// z, metres).
#include "platform/mesh/mesh_data.h"

namespace content {

enum class VehicleBody { Car, Van, Bus };
// Pack looks, in the order of the shop's packs.
enum class VehiclePack { Classic, Sport, Taxi, Retro, Police, Future };

platform::MeshData BuildVehicleMesh(VehicleBody body, VehiclePack pack, platform::Vec3 size);

}  // namespace content
