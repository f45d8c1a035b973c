#pragma once
// The "EXIT THE GAME?" question of the screens that have no exit dialog of
// their own (consent, splash, puzzle, lot), drawn over everything else of
// its scene, and the menu's exit dialog: one card for both.
#include <functional>

class ExitQuestion;
namespace platform {
class GameObject;
class World;
}  // namespace platform

// The dimmed panel (hidden, in `*panel`) with the question's card under
// `parent`: the title, that the progress is saved, STAY and EXIT.
void BuildExitCard(platform::World& world, platform::GameObject* parent, const char* name,
                   std::function<void()> stay, std::function<void()> exit,
                   platform::GameObject** panel);

// Builds it on a canvas of its own; build it after the rest of the scene.
// `takesBackRequests`: see ExitQuestion.
ExitQuestion* BuildExitQuestion(platform::World& world, bool takesBackRequests = true);
