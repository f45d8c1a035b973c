#pragma once
// What the game's players by program (the solution's and the hints')
// share: where to press on a vehicle, which way to swipe, whether anything
// still drives, and the screens that stand between them and the board.
#include <vector>

#include "level_model/swipe.h"
#include "platform/game_object.h"
#include "platform/math.h"
#include "platform/object.h"
#include "puzzle_world/lot_grid.h"

class MovementScript;
namespace platform {
class World;
}

namespace player_hands {

// Screen direction of a swipe: x to the right, y up the screen, as the
// camera looks down on the lot with +x to the right and +z up.
platform::Vec2 ScreenDirection(level_model::Swipe s);
// The screen point to press on to pick the vehicle: on its roof, where no
// other object stands in front of it.
platform::Vec2 PressPoint(platform::World& world, const MovementScript& vehicle);
// A vehicle drives inside the lot or waits to leave it, or turns onto the
// road beside it where it can still clip a vehicle at the edge.
bool VehicleDriving(const std::vector<platform::Ref<MovementScript>>& vehicles,
                    lot_grid::LotSize lot);
// The panel is on screen (it and every parent active).
bool Showing(const platform::Ref<platform::GameObject>& panel);
// The level's outcome or the revive offer is on screen.
bool Decided(platform::World& world);
// Closes the popup, when it shows, by its first button.
void ClosePopup(const platform::Ref<platform::GameObject>& panel);
// Closes the pedestrian notice or the challenge introduction by its button.
void ClosePopups(platform::World& world);
// A full-screen ad covers the game.
bool AdOnScreen(platform::World& world);

}  // namespace player_hands
