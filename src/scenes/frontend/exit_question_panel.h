#pragma once
// The "EXIT THE GAME?" question of the screens that have no exit dialog of
// their own (consent, splash, puzzle, lot), drawn over everything else of
// its scene, as the menu's exit dialog looks.
class ExitQuestion;
namespace platform {
class World;
}

// Builds it on a canvas of its own; build it after the rest of the scene.
// `takesBackRequests`: see ExitQuestion.
ExitQuestion* BuildExitQuestion(platform::World& world, bool takesBackRequests = true);
