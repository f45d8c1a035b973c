#pragma once
// The lot scene's screen: the top bar with the way home, the cash label and
// the level's name; the double-income button and its running bar; the
// tutorial's hint; the ad panel and the loading screen over everything.
// And the screen shown instead when the lot levels cannot be read.
#include <string>

class GameController;

namespace platform {
class World;
}

// Builds the widgets and sets the controller's fields that refer to them.
void BuildLotHud(platform::World& world, GameController& controller);
// The top of the screen over everything: the ad panel and the loading screen.
void BuildLotOverlays(platform::World& world, GameController& controller);
// The message and the way back to the menu, with no controller (nothing is saved).
void BuildLotErrorScreen(platform::World& world, const std::string& error);

// Texts of the screen.
namespace lot_texts {
inline constexpr const char* kHome = "MENU";
inline constexpr const char* kTwoX = "2X CASH \u25B6";
inline constexpr const char* kTwoXRunning = "2X CASH";
inline constexpr const char* kTutorial = "Tap where the hand points";
inline constexpr const char* kAdComing = "An ad is coming up...";
inline constexpr const char* kLoading = "LOADING";
inline constexpr const char* kLotPrefix = "LOT ";
inline constexpr const char* kCannotLoad = "This car park could not be opened.";
inline constexpr const char* kBack = "BACK TO THE MENU";
// The tutorial's pointing hand.
inline constexpr const char* kHand = "\u261D";
}  // namespace lot_texts
