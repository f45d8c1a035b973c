#pragma once
// The scenes a splash screen may name as its next one; the constant's name
// is the scene's name.
#include <string>

enum class Scenes {
  SplashScreen = 0,
  MainMenu = 1,
  LevelSelection = 2,
  PlayerSelection = 3,
  GamePlay = 4,
  EndLess = 5,
  GamePlay_Multiplayer = 6,
};

// "MainMenu" for Scenes::MainMenu, and so on.
std::string SceneName(Scenes scene);
