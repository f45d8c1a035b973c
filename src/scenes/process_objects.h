#pragma once
// The process-wide objects every run has from its first frame, whichever
// scene it starts on: the screen fader, the analytics gateway, the ad
// facade with the remote switches and the safe-area manager, the waterfall
// manager and the user-report client's start-up. Each survives every scene
// load; creating them again is harmless (a duplicate removes itself).
namespace platform {
class World;
}

void CreateProcessObjects(platform::World& world);
