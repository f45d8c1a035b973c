#pragma once
// Low-poly vehicles: body, cabin glass, roof, wheels, lamps and bumpers,
// dressed in one of the six pack looks. Standing on y 0 (BuildProceduralMesh
// centres them), front towards +z, filling `size` (width x, height y,
// length z, metres).
#include "platform/render.h"
#include "platform/render/mesh_data.h"

namespace platform {

// Pack looks; an index outside 0..5 draws the classic one.
enum class VehiclePack { Classic, Sport, Taxi, Retro, Police, Future };

// The pack a variant names ("pack0" to "pack5"); Classic for anything else.
VehiclePack VehiclePackFromVariant(std::string_view variant);

// `kind` is Car, Van or Bus; any other kind builds a car.
MeshData BuildVehicleMesh(MeshKind kind, VehiclePack pack, Vec3 size);

}  // namespace platform
