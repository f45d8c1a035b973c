#include "scenes/puzzle/vehicle_paint.h"

#include "content/vehicle_palettes.h"
#include "platform/game_object.h"
#include "platform/render.h"
#include "progress/game_manager.h"
#include "progress/save_data.h"
#include "puzzle_world/movement_script.h"

namespace {
// Neighbours in spawn order step this far through a palette (coprime with
// its seven colours), so that rows laid out in order still alternate.
constexpr int kPaletteStride = 3;
}  // namespace

void VehiclePaint::Update() {
  auto* m = GetComponent<MovementScript>();
  if (!m || !m->isVehicleReady) return;
  paint();
  // Once is enough: nothing repaints a vehicle afterwards.
  setEnabled(false);
}

void VehiclePaint::paint() {
  auto* m = GetComponent<MovementScript>();
  if (m->isCarOutVehicle || !m->bodyParent) return;
  platform::GameObject* place = gameObject().parent();
  int index = 0;
  if (place)
    for (platform::GameObject* sibling : place->children()) {
      if (sibling == &gameObject()) break;
      ++index;
    }
  // The kept body's pack: the classic one in a challenge, else the player's.
  const SaveData* save = SaveData::Instance(world());
  const int pack =
      GameManager::Instance(world()).isChallangeLevel || !save ? 0 : save->currentVehiclePack;
  const auto palette = content::VehiclePalette(pack);
  for (platform::GameObject* body : m->bodyParent->children())
    if (auto* r = body->GetComponent<platform::MeshRenderer>();
        r && body->activeSelf() && !body->destroying())
      r->color = palette[static_cast<size_t>(index * kPaletteStride) % palette.size()];
}
