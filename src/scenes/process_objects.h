#pragma once
// The process-wide objects every run has from its first frame, whichever
// scene it starts on: the screen fader, the analytics gateway and the
// user-report client's start-up; and, when an earlier launch stored the
// player's Yes to the consent dialog, the ad layer (the ad facade with the
// remote switches and the safe-area manager, and the waterfall manager).
// Without a stored answer the ad layer waits for the dialog's. Each
// survives every scene load; creating them again is harmless (a duplicate
// removes itself).
namespace platform {
class World;
}

void CreateProcessObjects(platform::World& world);
