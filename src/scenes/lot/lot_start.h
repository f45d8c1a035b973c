#pragma once
// Starting the lot scene on a given lot level from the command line: the
// progress record is loaded when it is not yet, the mode unlocked and the
// level set, so that loading "LotManagementAStar" next shows that level.
namespace platform {
class World;
}

// The number of lot levels the assets hold (0 when they cannot be read).
int LotLevelCount(platform::World& world);
// Lot level 1 .. LotLevelCount: LotManagementLevel = level, the mode
// unlocked. False, changing nothing, for a level the assets do not hold.
bool PrepareLotLevel(platform::World& world, int level);
