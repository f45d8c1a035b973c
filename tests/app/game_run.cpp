#include "game_run.h"

#include <sys/wait.h>

#include <array>
#include <cstdio>

// ZAZURIR_BINARY is the game's path, defined by each test target.
GameRun RunGame(const std::string& args) {
  const std::string cmd = std::string(ZAZURIR_BINARY) + " " + args + " 2>&1";
  FILE* pipe = popen(cmd.c_str(), "r");
  GameRun run;
  std::array<char, 512> buf{};
  while (pipe && fgets(buf.data(), buf.size(), pipe)) run.output += buf.data();
  const int status = pipe ? pclose(pipe) : -1;
  run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return run;
}
