#pragma once
// The lot-management scene "LotManagementAStar": the controller, the stand
// manager, the tap input, every lot level from assets/lots/ (only the one
// the progress names is shown), the tutorial hand, the screen and its
// overlays. When the lot levels cannot be read the scene shows why and the
// way back, and saves nothing.
namespace platform {
class World;
}

void BuildLotScene(platform::World& world);
// Registers "LotManagementAStar" with the world's scene manager.
void RegisterLotScene(platform::World& world);
