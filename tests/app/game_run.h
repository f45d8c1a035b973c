// Runs the game's real binary as a player's shell would, for the tests that
// drive it from outside.
#pragma once

#include <string>

struct GameRun {
  int exitCode = -1;
  std::string output;  // stdout and stderr together
};

// `args` is appended to the binary's path as one shell line; its output is
// collected until the game exits.
GameRun RunGame(const std::string& args);
