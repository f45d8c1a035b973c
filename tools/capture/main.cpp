#include <iostream>

#include "capture/capture_command.h"
#include "platform/log.h"

int main(int argc, char** argv) {
  // The command reports for itself; the engine's own lines would make a
  // failure more than the one line it is.
  platform::Debug::SetEcho(false);
  std::vector<std::string> args(argv + 1, argv + argc);
  return capture::RunCaptureCommand(args, std::cout, std::cerr);
}
