#pragma once
// The loading procedure every entry point runs (splash screen, main menu,
// puzzle and lot-management scenes): a fresh record is published and filled
// from the save file, which is written at once on a fresh install.
namespace platform {
class World;
}

// `markInitialized` sets the session's Initialized flag afterwards; the
// lot-management scene loads without it.
void LoadProgressRecord(platform::World& world, bool markInitialized = true);
