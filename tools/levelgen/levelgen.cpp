/*
 * Routes the command line to one subcommand and passes that command's exit code back unchanged.
 * The first argument is matched against the known names and the arguments after it are handed on
 * without being looked at, so each command parses its own options. The default level directory
 * goes only to the commands that read or compare the level assets. Results and messages go to the
 * two streams the caller gives, which lets the whole tool run inside a test.
 */
#include "levelgen/commands.h"

namespace levelgen {

// One string joined from adjacent literals, so each line needs its own "\n". The options are
// written out by hand and nothing ties them to the lists the commands parse with: adding an option
// to a command means adding it here too.
std::string LevelgenUsage() {
  return "usage: levelgen COMMAND [options]\n"
         "  solve FILE [--max-states N]\n"
         "      minimum moves, states explored and a shortest solution of a grid level\n"
         "  generate --moves M --vehicles V --size WxH [--seed N] [--barriers B]\n"
         "           [--pedestrians P] [--car-out] [--car-out-length L] [--lengths 2,2,3]\n"
         "           [--closed +X:3,-Z:0] [--index I] [--boss SLACK] [--max-iterations N]\n"
         "           [--out FILE]\n"
         "      a grid level with exactly M minimum moves, as JSON\n"
         "  report [--levels DIR] [--plot FILE.png] [--max-states N]\n"
         "      a table of every level in DIR (level assets or grid levels), and the\n"
         "      difficulty curve\n"
         "  core [--size WxH] [--vehicles V] [--barriers B] [--openings K] [--lengths 2,2,3]\n"
         "       [--costly C] [--dead-ends] [--seed N] [--draws D] [--climb STEPS] [--out FILE]\n"
         "       [--candidates N] [--from CORE.json]\n"
         "      small walled lots from D seeds (or the one written to CORE.json), each\n"
         "      mapped backwards from the win and, with --climb, changed step by step for\n"
         "      depth: the deepest start with every vehicle present (one reaching a\n"
         "      position C moves worse, of the N deepest that may), printed as the\n"
         "      plan's core map, and as JSON with --out\n"
         "  audit [--levels DIR] [--no-random] [--jobs N]\n"
         "      every level its own puzzle: filler, ideas, the curve, depth, challenges and\n"
         "      pedestrians, level by level, and every point missed\n"
         "  library --search --out FILE [--seeds A-B] [--width A-B] [--height A-B]\n"
         "          [--vehicles A-B] [--barriers A-B] [--openings A-B] [--climb A-B]\n"
         "          [--lengths 2,2,3] [--max-positions N] [--from LIBRARY] [--safe] [--jobs N]\n"
         "      searches small walled lots, one per seed (or climbs on from LIBRARY's\n"
         "      puzzles in turn), for deep starts and appends them to FILE (minutes to\n"
         "      hours); --safe climbs for moves beyond one per vehicle, adding and taking\n"
         "      out vehicles, barriers, openings, rows and columns within the ranges\n"
         "  library --evaluate FILE [--lot WxH] [--jobs N]\n"
         "      each puzzle of FILE in a lot of its size (or laid in WxH): minimum,\n"
         "      vehicles, extra, filler, ideas, positions, dead ends, random player\n"
         "  library --pick FILE[,FILE...] [--write library_levels.cpp] [--jobs N]\n"
         "      picks levels 4-66 and challenges 2-10 from the library along the curve,\n"
         "      says which found none, and writes the picked levels for `ship`\n"
         "  ship [--levels DIR] [--check]\n"
         "      makes the shipped level assets from the plan (--check: compares them)\n";
}

int RunLevelgen(const std::vector<std::string>& args, const std::string& defaultLevels,
                std::ostream& out, std::ostream& err) {
  // Testing for empty first keeps args[0] valid in the rest of the condition and in the code
  // below. Only the first argument is tested, so `solve --help` goes on to SolveCommand.
  if (args.empty() || args[0] == "--help" || args[0] == "help") {
    (args.empty() ? err : out) << LevelgenUsage();
    // Help that was asked for is a result, on `out` with exit code 0; a call with no arguments is
    // bad use, so the same text goes to `err` with exit code 2.
    return args.empty() ? kExitUsage : kExitOk;
  }
  // Drops the command name, as the commands expect only what follows it; with no options `rest` is
  // empty.
  std::vector<std::string> rest(args.begin() + 1, args.end());
  // Names match exactly and with case, so "Solve" is unknown.
  if (args[0] == "solve") return SolveCommand(rest, out, err);
  if (args[0] == "generate") return GenerateCommand(rest, out, err);
  if (args[0] == "report") return ReportCommand(rest, defaultLevels, out, err);
  if (args[0] == "core") return CoreCommand(rest, out, err);
  if (args[0] == "audit") return AuditCommand(rest, defaultLevels, out, err);
  if (args[0] == "library") return LibraryCommand(rest, out, err);
  if (args[0] == "ship") return ShipCommand(rest, defaultLevels, out, err);
  // Options placed before the command name end here as well: `--jobs 4 audit` reports --jobs as
  // the unknown command.
  err << "levelgen: unknown command " << args[0] << "\n" << LevelgenUsage();
  return kExitUsage;
}

}  // namespace levelgen
