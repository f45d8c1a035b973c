// `monkey [--seed N] [--minutes M] [--data-dir DIR] [--window WxH]
//  [--level N --coins C] [--script FILE] [--declare TEXT]...`: plays the game
// at random for M minutes of game time (default 3), as a new player or one
// at level N with C coins, prints what it ran and found, and exits 1 when it
// found something.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "monkey/monkey.h"

int main(int argc, char** argv) {
  monkey::MonkeyOptions o;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    const bool more = i + 1 < argc;
    if (a == "--seed" && more) {
      o.seed = std::strtoull(argv[++i], nullptr, 10);
    } else if (a == "--minutes" && more) {
      o.minutes = std::atof(argv[++i]);
    } else if (a == "--data-dir" && more) {
      o.dataDir = argv[++i];
    } else if (a == "--window" && more &&
               std::sscanf(argv[++i], "%dx%d", &o.width, &o.height) == 2) {
    } else if (a == "--level" && more) {
      o.startLevel = std::atoi(argv[++i]);
    } else if (a == "--coins" && more) {
      o.startCoins = std::atoi(argv[++i]);
    } else if (a == "--script" && more) {
      o.scriptFile = argv[++i];
    } else if (a == "--declare" && more) {
      o.declaredErrors.push_back(argv[++i]);
    } else {
      std::fprintf(stderr,
                   "usage: monkey [--seed N] [--minutes M] [--data-dir DIR] [--window WxH] "
                   "[--level N --coins C] [--script FILE] [--declare TEXT]...\n");
      return 2;
    }
  }
  if (o.minutes <= 0 || o.width <= 0 || o.height <= 0) {
    std::fprintf(stderr, "monkey: minutes and window must be positive\n");
    return 2;
  }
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
