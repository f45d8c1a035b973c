// `levelgen library`: the puzzle library the shipped set is picked from.
#include "levelgen/arguments.h"
#include "levelgen/commands.h"

namespace levelgen {

// Declared here rather than in a header, so a changed signature must be changed at the definition
// too or the link fails.
int LibrarySearch(const Arguments& a, std::ostream& out, std::ostream& err);
int LibraryEvaluate(const Arguments& a, std::ostream& out, std::ostream& err);
int LibraryPick(const Arguments& a, std::ostream& out, std::ostream& err);

int LibraryCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  std::string error;
  // The first list holds options that take a value, the second plain flags. All three modes share
  // this one parse, so an option of another mode is not refused here.
  auto a = Arguments::parse(args,
                            {"--width", "--height", "--vehicles", "--barriers", "--openings",
                             "--climb", "--seeds", "--jobs", "--out", "--lengths", "--evaluate",
                             "--lot", "--pick", "--max-positions", "--write", "--from"},
                            {"--search", "--safe", "--car-out"}, error);
  if (!a) {
    err << "levelgen library: " << error << "\n";
    return kExitUsage;
  }
  // The order decides when several modes are given: --search wins over --evaluate, and that over
  // --pick.
  if (a->flag("--search")) return LibrarySearch(*a, out, err);
  if (a->has("--evaluate")) return LibraryEvaluate(*a, out, err);
  if (a->has("--pick")) return LibraryPick(*a, out, err);
  err << "levelgen library: say --search, --evaluate FILE or --pick FILES\n";
  return kExitUsage;
}

}  // namespace levelgen
