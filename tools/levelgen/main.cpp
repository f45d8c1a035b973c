/*
 * Hands the arguments after the program name to RunLevelgen.
 */
#include <iostream>

#include "levelgen/commands.h"

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  return levelgen::RunLevelgen(args, ZZ_LEVELGEN_LEVELS_DIR, std::cout, std::cerr);
}
