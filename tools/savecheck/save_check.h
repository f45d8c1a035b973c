#pragma once
// `zazurir-savecheck SAVE.json`: tells whether a save file is one the game
// wrote (it reads as a progress record and its hash holds) and what it
// holds, the way the game's own load sees it. The kill -9 harness checks
// the save with it after every kill.
#include <string>
#include <vector>

namespace savecheck {

inline constexpr int kExitVerified = 0;
inline constexpr int kExitRejected = 1;
inline constexpr int kExitUsage = 2;

struct Run {
  int code = kExitUsage;
  std::string out;  // one line
};

// "FILE: verified; ParkingLevel 12, Coins 150, Score 225", or "FILE:
// rejected: why" (exit 1), or a line of usage (exit 2).
Run CheckSave(const std::vector<std::string>& args);

}  // namespace savecheck
