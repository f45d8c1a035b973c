// `monkey [options]` (see --help): plays the game at random for M minutes
// of game time (default 3), as a new player or one at level N with C coins,
// prints what it ran and found, and exits 1 when it found something.
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "monkey/monkey.h"
#include "monkey/monkey_options.h"

int main(int argc, char** argv) {
  monkey::MonkeyOptionsResult parsed =
      monkey::ParseMonkeyOptions(std::vector<std::string>(argv + 1, argv + argc));
  if (!parsed.options) {
    std::fputs(parsed.message.c_str(), parsed.toStdout ? stdout : stderr);
    if (!parsed.toStdout) std::fputc('\n', stderr);
    return parsed.exitCode;
  }
  monkey::MonkeyOptions& o = *parsed.options;
  if (o.dataDir.empty()) {
    o.dataDir =
        (std::filesystem::temp_directory_path() / ("monkey-" + std::to_string(o.seed))).string();
    std::filesystem::remove_all(o.dataDir);
  }
  std::filesystem::create_directories(o.dataDir);
  const monkey::MonkeyReport report = monkey::RunMonkey(o);
  std::printf("%s  data in %s\n", monkey::Describe(report).c_str(), o.dataDir.c_str());
  return report.findings.empty() ? 0 : 1;
}
