#pragma once
// The lot economy bot's commands:
//   lotbot report [--plot FILE]         every lot level bought out by the
//                                       human model and the perfect player,
//                                       and lot 1 sent only; the table, and
//                                       the plot
//   lotbot play N [--player human|perfect] [--seed S] [--sends-only]
//                 [--minutes M] [--data-dir DIR]
//                                       one level, with its cash over time,
//                                       the player's parameters and the
//                                       summary line last; DIR keeps the save
//                                       where it stopped
#include <ostream>
#include <string>
#include <vector>

namespace lotbot {

inline constexpr int kExitOk = 0;
inline constexpr int kExitFailed = 1;
inline constexpr int kExitUsage = 2;

int RunLotbot(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace lotbot
