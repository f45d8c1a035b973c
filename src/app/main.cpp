// zazurir: the game's executable.
#include <cstdio>
#include <string>
#include <vector>

#include "app/command_line.h"
#include "app/run_app.h"
#include "platform/termination.h"

int main(int argc, char** argv) {
  // Log-out, shutdown or Ctrl+C: the run ends as an exit would, saved.
  platform::CatchTerminationRequests();
  std::vector<std::string> args(argv + 1, argv + argc);
  CommandLineResult parsed = ParseCommandLine(args);
  if (!parsed.options) {
    std::fputs(parsed.message.c_str(), parsed.toStdout ? stdout : stderr);
    if (!parsed.toStdout) std::fputc('\n', stderr);
    return parsed.exitCode;
  }
  return RunApp(*parsed.options);
}
