// `levelgen library --evaluate FILE [--lot WxH]`: every puzzle of a library
// file in a lot of its own size, as the pick lays a level, or laid in a
// larger lot (in its +X, +Z corner, the walls round it barriers), and
// measured: minimum, vehicles, moves beyond one per vehicle, filler, ideas,
// positions within reach, dead ends and a random player - what a pick
// along the curve chooses from.
#include <cstdio>
#include <fstream>
#include <sstream>

#include "level_model/embed_core.h"
#include "level_model/ideas.h"
#include "level_model/puzzle_identity.h"
#include "level_model/random_player.h"
#include "level_model/state_space.h"
#include "levelgen/arguments.h"
#include "levelgen/commands.h"
#include "levelgen/library_file.h"
#include "levelgen/parallel.h"

namespace levelgen {

// The puzzle laid in a lot of `width` x `height` at its +X, +Z corner;
// nullopt when it does not fit.
std::optional<level_model::GridLevel> LaidPuzzle(const LibraryEntry& e, int width, int height) {
  level_model::GridLevel core;
  std::string error;
  if (!level_model::ParseCoreText(e.map, core, error)) return std::nullopt;
  level_model::GridLevel lot;
  lot.width = width > 0 ? width : core.width;
  lot.height = height > 0 ? height : core.height;
  if (!level_model::EmbedCore(lot, core, {lot.width - core.width, lot.height - core.height}, error))
    return std::nullopt;
  return lot;
}

namespace {

// What a player meets from the start: positions within reach, dead ends
// among them, and a seeded random player's moves over the minimum.
std::string reach(const level_model::GridLevel& level, int minimum) {
  const level_model::SpaceFigures f = level_model::MapStateSpace(level);
  const double random = level_model::PlayRandomly(level).meanMoves / minimum;
  char ratio[16];
  std::snprintf(ratio, sizeof ratio, "%.1f", random);
  return std::to_string(f.states) + (f.complete ? "" : "+") + "\t" +
         (f.complete ? std::to_string(f.deadEnds) : "?") + "\t" + ratio;
}

}  // namespace

int LibraryEvaluate(const Arguments& a, std::ostream& out, std::ostream& err) {
  std::string error;
  // Without --lot each puzzle stands in a lot of its own size, as the pick lays it.
  auto lot = a.has("--lot") ? ParseSize(a.text("--lot")) : std::make_optional(std::pair{0, 0});
  auto jobs = JobsOption(a, error);
  std::ifstream file(a.text("--evaluate"), std::ios::binary);
  if (!lot || !jobs || !file) {
    err << "levelgen library: --evaluate needs a readable FILE and --lot WxH\n";
    return kExitUsage;
  }
  std::ostringstream text;
  text << file.rdbuf();
  const std::vector<LibraryEntry> entries = ReadLibraryText(text.str());
  std::vector<std::string> rows(entries.size());
  ForEachIndex(entries.size(), *jobs, [&](std::size_t i) {
    auto level = LaidPuzzle(entries[i], lot->first, lot->second);
    if (!level) return;
    const level_model::Essence e = level_model::EssenceOf(*level);
    if (e.solution.status != level_model::SolveStatus::Solved) return;
    const int filler = static_cast<int>(e.filler.size());
    const int minimum = e.solution.minMoves + filler;
    const int vehicles = static_cast<int>(level->vehicles.size());
    const level_model::Solution s = level_model::Solve(*level);
    rows[i] = std::to_string(i) + "\t" + std::to_string(entries[i].seed) + "\t" +
              std::to_string(minimum) + "\t" + std::to_string(vehicles) + "\t" +
              std::to_string(minimum - vehicles) + "\t" + std::to_string(filler) + "\t" +
              std::to_string(level->barriers.size()) + "\t" +
              std::to_string(level_model::FindIdeas(*level, s.moves)) + "\t" +
              level_model::IdeaList(level_model::FindIdeas(*level, s.moves)) + "\t" +
              reach(*level, minimum);
  });
  out << "entry\tseed\tminimum\tvehicles\textra\tfiller\tbarriers\tideabits\tideas\tpositions"
         "\tdead ends\trandom / minimum\n";
  for (const std::string& r : rows)
    if (!r.empty()) out << r << "\n";
  return kExitOk;
}

}  // namespace levelgen
