#pragma once
// Scene names: the system's own texts, declared once. The front end owns
// the flow between scenes; every mode loads the others by these names.
namespace scene_names {
// The app's first scene: the consent dialog.
inline constexpr const char* kConsent = "Consent";
inline constexpr const char* kSplash = "SplashScreen";
inline constexpr const char* kMainMenu = "MainMenu";
inline constexpr const char* kPuzzle = "ZazurirEvu";
inline constexpr const char* kLot = "LotManagementAStar";
// The map of the levels, reached from the main menu.
inline constexpr const char* kLevelSelection = "LevelSelection";
}  // namespace scene_names
