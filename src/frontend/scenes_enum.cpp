/*
 * Turns a scene constant into its name as text through a plain switch.
 */
#include "frontend/scenes_enum.h"

std::string SceneName(Scenes scene) {
  switch (scene) {
    case Scenes::SplashScreen:
      return "SplashScreen";
    case Scenes::MainMenu:
      return "MainMenu";
    case Scenes::LevelSelection:
      return "LevelSelection";
    case Scenes::PlayerSelection:
      return "PlayerSelection";
    case Scenes::GamePlay:
      return "GamePlay";
    case Scenes::EndLess:
      return "EndLess";
    case Scenes::GamePlay_Multiplayer:
      return "GamePlay_Multiplayer";
  }
  // Reached only by a value cast from outside the enumerators, which gets an empty name.
  return {};
}
