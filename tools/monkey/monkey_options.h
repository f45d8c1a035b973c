#pragma once
// The random player's command line. Parsing never exits by itself: it gives
// the options, or the one line to print and the code to leave with, as the
// game's own options do (a bad value: one line on stderr and code 2).
#include <optional>
#include <string>
#include <vector>

#include "monkey/monkey.h"

namespace monkey {

struct MonkeyOptionsResult {
  std::optional<MonkeyOptions> options;
  // When there are no options: what to print, where, and the exit code.
  std::string message;
  bool toStdout = false;
  int exitCode = 0;
};

MonkeyOptionsResult ParseMonkeyOptions(const std::vector<std::string>& args);
std::string MonkeyUsage();

}  // namespace monkey
