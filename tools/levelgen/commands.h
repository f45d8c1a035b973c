#pragma once
// The subcommands of `levelgen`. Each takes the arguments after its name,
// prints results to `out` and messages to `err`, and returns the exit code:
// 0 done, 1 a level was rejected or a target missed, 2 bad use or a file
// that could not be read or written.
#include <ostream>
#include <string>
#include <vector>

namespace levelgen {

inline constexpr int kExitOk = 0;
inline constexpr int kExitRejected = 1;
inline constexpr int kExitUsage = 2;

int SolveCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
int GenerateCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
// `defaultLevels` is the level asset directory used when --levels is not given.
int ReportCommand(const std::vector<std::string>& args, const std::string& defaultLevels,
                  std::ostream& out, std::ostream& err);
// Searches small walled lots for their deepest starts (deep_core.h) and
// prints the figures: positions, depth, worst reachable position, time.
int CoreCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
// The level set as a set of puzzles (audit.h); `defaultLevels` as for ShipCommand.
int AuditCommand(const std::vector<std::string>& args, const std::string& defaultLevels,
                 std::ostream& out, std::ostream& err);
// The puzzle library: --search fills it (hours), the other options read it.
int LibraryCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
// Makes (or with --check, compares) every shipped level asset from the plan;
// `defaultLevels` is the asset directory used when --levels is not given.
int ShipCommand(const std::vector<std::string>& args, const std::string& defaultLevels,
                std::ostream& out, std::ostream& err);
// The whole tool: the first argument names the subcommand.
int RunLevelgen(const std::vector<std::string>& args, const std::string& defaultLevels,
                std::ostream& out, std::ostream& err);
std::string LevelgenUsage();

}  // namespace levelgen
