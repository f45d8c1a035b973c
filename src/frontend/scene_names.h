#pragma once
// Scene names: the system's own texts, declared once. The front end owns
// the flow between scenes; every mode loads the others by these names.
namespace scene_names {
// The first scene until the consent and splash screens exist: it loads the
// progress and creates the process-wide objects.
inline constexpr const char* kStart = "Start";
inline constexpr const char* kSplash = "SplashScreen";
inline constexpr const char* kMainMenu = "MainMenu";
inline constexpr const char* kPuzzle = "ZazurirEvu";
inline constexpr const char* kLot = "LotManagementAStar";
}  // namespace scene_names
