#pragma once
// The puzzle scene's panels for the outcome, challenge, pause, revive,
// power-up purchase and tutorial flows, hidden at start; their behaviour
// belongs to the session controller.
class GameplayHandler;
namespace platform {
class GameObject;
class World;
}  // namespace platform

void BuildPuzzlePanels(platform::World& world, platform::GameObject* canvas,
                       GameplayHandler& controller);
