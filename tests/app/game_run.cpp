/*
 * Runs shell commands with stdout and stderr merged into one pipe, either draining it until the
 * end or returning at once with the pid and read end.
 */
#include "game_run.h"

#include <sys/wait.h>
#include <unistd.h>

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

SpawnedGame SpawnGame(const std::string& shellLine) {
  int out[2];
  if (pipe(out) != 0) return {};
  const pid_t pid = fork();
  if (pid == 0) {
    dup2(out[1], STDOUT_FILENO);
    dup2(out[1], STDERR_FILENO);
    close(out[0]);
    close(out[1]);
    // The shell's exec keeps the pid, so a signal sent to it reaches the command, not a waiting
    // shell.
    execl("/bin/sh", "sh", "-c", ("exec " + shellLine).c_str(), nullptr);
    _exit(127);
  }
  // Held open here, it would keep the reader from ever seeing end of file.
  close(out[1]);
  if (pid < 0) {
    close(out[0]);
    return {};
  }
  return {pid, out[0]};
}
