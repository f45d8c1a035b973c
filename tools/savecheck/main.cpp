// zazurir-savecheck: verifies a save file as the game's load would.
#include <cstdio>
#include <string>
#include <vector>

#include "platform/log.h"
#include "save_check.h"

int main(int argc, char** argv) {
  // The engine's log (a record's warnings) stays out of the one line.
  platform::Debug::SetEcho(false);
  const savecheck::Run run = savecheck::CheckSave(std::vector<std::string>(argv + 1, argv + argc));
  std::fputs(run.out.c_str(), run.code == savecheck::kExitUsage ? stderr : stdout);
  return run.code;
}
