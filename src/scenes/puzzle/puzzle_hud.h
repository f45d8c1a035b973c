#pragma once
// The puzzle scene's screen: HUD, loading screen, start popups and the
// panels of the outcome, revive, power-up and tutorial flows (empty panels
// where those flows are not written yet). Fills the session controller's
// scene references.
class GameplayHandler;
namespace platform {
class World;
}

void BuildPuzzleHud(platform::World& world, GameplayHandler& controller);
