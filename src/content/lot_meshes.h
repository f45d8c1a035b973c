#pragma once
// The lot-management mode's ground paint and props. Props stand on y 0
// (the looks centre them), centred in x and z, front towards +z, filling
// `size` metres; paint and ground lie flat at y 0, size.x by size.z.
#include "platform/mesh/mesh_data.h"

namespace content {

enum class LotGround { Asphalt, Pavement, StandPad };
enum class LotPaint { BayLines, StandFrame, LightPlate, RoofPlate };
enum class LotProp {
  Planter,
  Tree,
  Kiosk,
  Building,
  PetrolPump,
  Charger,
  PriceBoard,
  Coin,
  LightBar,
  Sparkle
};

platform::MeshData BuildLotGround(LotGround kind, platform::Vec3 size);
platform::MeshData BuildLotPaint(LotPaint kind, platform::Vec3 size);
platform::MeshData BuildLotProp(LotProp kind, platform::Vec3 size);

}  // namespace content
