#pragma once
// The puzzle scene's panels as the game shows them, for the tests that lay
// them out and press their buttons: which objects are switched on for each,
// over the HUD with all its widgets, and whose buttons the player presses.
#include <functional>
#include <ostream>
#include <vector>

#include "platform/game_object.h"
#include "puzzle/gameplay_handler.h"

namespace puzzle_testing {

struct PanelCase {
  const char* name;
  std::function<std::vector<platform::GameObject*>(GameplayHandler&)> shown;
  // Whose buttons are pressed: those below shown[pressed], or the HUD's
  // (seen through the panel) at kHud.
  int pressed = 0;
  static constexpr int kHud = -1;
};

inline void PrintTo(const PanelCase& c, std::ostream* os) {
  *os << c.name;
}

// Every panel of the scene, the HUD alone first.
const std::vector<PanelCase>& PanelCases();

// Switches on exactly what `shown` lists (and its parents), over the HUD
// with every one of its widgets.
void ShowPanel(GameplayHandler& gh, const std::vector<platform::GameObject*>& shown);

// A test name of letters and digits.
std::string PanelCaseName(const PanelCase& c);

}  // namespace puzzle_testing
