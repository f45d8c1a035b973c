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

// The game started and left running, for tests that signal or wait on it.
struct SpawnedGame {
  int pid = -1;
  // Its stdout and stderr together, to read; the caller closes it.
  int output = -1;
};

// Starts `shellLine` (the binary with its arguments, as a shell runs it);
// pid -1 when it could not be started.
SpawnedGame SpawnGame(const std::string& shellLine);
