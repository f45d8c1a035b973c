/*
 * Passes the arguments after the program name to RunLotbot and exits with its code.
 */
#include <iostream>

#include "lotbot/lotbot.h"

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  return lotbot::RunLotbot(args, std::cout, std::cerr);
}
