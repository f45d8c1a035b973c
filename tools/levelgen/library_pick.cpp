// `levelgen library --pick FILE[,FILE...]`: picks the regular levels 4 to
// 66 from the library along the curve, one level after another, and says
// which level found no puzzle and why. A level takes the puzzle closest to
// its curve's moves beyond one per vehicle that
// - fits its lot (levels up to 10 have no barriers and no closed exits),
// - needs no fewer moves, and no fewer beyond one per vehicle, than the
//   level before it in its round, and fewer than the boss after a boss,
// - has at most one vehicle in four filler,
// - brings in at most one idea no level before it showed, and that one
//   only with at most 8 vehicles (a new idea is taken when it can be),
// - is no copy of a level picked before it, either way (puzzle_identity.h).
#include <algorithm>
#include <bit>
#include <fstream>
#include <sstream>

#include "level_model/ideas.h"
#include "level_model/puzzle_identity.h"
#include "levelgen/arguments.h"
#include "levelgen/commands.h"
#include "levelgen/library_file.h"
#include "levelgen/parallel.h"

namespace levelgen {

std::optional<level_model::GridLevel> LaidPuzzle(const LibraryEntry& e, int width, int height);

namespace {

struct Candidate {
  std::size_t entry = 0;
  level_model::GridLevel level;
  level_model::Essence essence;
  int minimum = 0;
  int vehicles = 0;
  int extra = 0;
  level_model::IdeaSet ideas = 0;
};

struct LotSize {
  int width;
  int height;
};

LotSize lotOf(int level) {
  if (level <= 10) return {6, 8};
  if (level <= 33) return {7, 10};
  return {8, 12};
}

// Moves beyond one per vehicle the curve asks of a level.
int targetExtra(int level) {
  const int round = (level - 1) / 11;
  const int place = (level - 1) % 11;
  if (level == 66) return 15;
  if (place == 10) return 2 + 2 * round + (round >= 4 ? 2 : 0);
  const int base = round == 5 ? 6 : 1 + round;
  return base + place * (round == 5 ? 3 : 2) / 10;
}

std::vector<Candidate> candidatesIn(const std::vector<LibraryEntry>& entries, LotSize lot,
                                    bool open, int threads) {
  std::vector<std::optional<Candidate>> found(entries.size());
  ForEachIndex(entries.size(), threads, [&](std::size_t i) {
    auto level = LaidPuzzle(entries[i], lot.width, lot.height);
    if (!level || (open && (!level->barriers.empty() || !level->closedExits.empty()))) return;
    Candidate c;
    c.entry = i;
    c.level = *level;
    c.essence = level_model::EssenceOf(*level, {600'000});
    if (c.essence.solution.status != level_model::SolveStatus::Solved) return;
    c.vehicles = static_cast<int>(level->vehicles.size());
    c.minimum = c.essence.solution.minMoves + static_cast<int>(c.essence.filler.size());
    c.extra = c.minimum - c.vehicles;
    if (c.extra < 1 || 4 * static_cast<int>(c.essence.filler.size()) > c.vehicles) return;
    const level_model::Solution s = level_model::Solve(*level, {600'000});
    c.ideas = level_model::FindIdeas(*level, s.moves);
    found[i] = std::move(c);
  });
  std::vector<Candidate> out;
  for (auto& c : found)
    if (c) out.push_back(std::move(*c));
  return out;
}

}  // namespace

int LibraryPick(const Arguments& a, std::ostream& out, std::ostream& err) {
  std::string error;
  auto jobs = JobsOption(a, error);
  std::vector<LibraryEntry> entries;
  std::istringstream files(a.text("--pick"));
  for (std::string path; std::getline(files, path, ',');) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
      err << "levelgen library: cannot read " << path << "\n";
      return kExitUsage;
    }
    std::ostringstream text;
    text << file.rdbuf();
    for (LibraryEntry& e : ReadLibraryText(text.str())) entries.push_back(std::move(e));
  }
  if (!jobs) {
    err << "levelgen library: " << error << "\n";
    return kExitUsage;
  }
  const std::vector<Candidate> small = candidatesIn(entries, lotOf(4), true, *jobs);
  const std::vector<Candidate> middle = candidatesIn(entries, lotOf(11), false, *jobs);
  const std::vector<Candidate> large = candidatesIn(entries, lotOf(34), false, *jobs);
  out << entries.size() << " puzzles; " << small.size() << " fit levels 4-10, " << middle.size()
      << " levels 11-33, " << large.size() << " levels 34-66\n";
  std::vector<const Candidate*> picked;
  std::vector<std::size_t> used;
  level_model::IdeaSet seen = 0;
  int filled = 0;
  for (int level = 4; level <= 66; ++level) {
    const std::vector<Candidate>& pool = level <= 10 ? small : level <= 33 ? middle : large;
    const Candidate* before = picked.empty() ? nullptr : picked.back();
    const bool afterBoss = (level - 1) % 11 == 0;
    const Candidate* best = nullptr;
    auto score = [&](const Candidate& c) {
      const int fresh = std::popcount(static_cast<unsigned>(c.ideas & ~seen));
      return 4 * std::abs(c.extra - targetExtra(level)) - 3 * fresh +
             static_cast<int>(c.essence.filler.size());
    };
    for (const Candidate& c : pool) {
      if (std::find(used.begin(), used.end(), c.entry) != used.end()) continue;
      const int fresh = std::popcount(static_cast<unsigned>(c.ideas & ~seen));
      if (fresh > 1 || (fresh == 1 && c.vehicles > 8)) continue;
      if (before && afterBoss && (c.minimum >= before->minimum || c.extra >= before->extra))
        continue;
      if (before && !afterBoss && (c.minimum < before->minimum || c.extra < before->extra))
        continue;
      if (best && score(c) >= score(*best)) continue;
      const bool copy = std::any_of(picked.begin(), picked.end(), [&](const Candidate* p) {
        return p && (level_model::SolutionTransfers(p->essence, c.essence, 40) ||
                     level_model::SolutionTransfers(c.essence, p->essence, 40));
      });
      if (!copy) best = &c;
    }
    out << "level " << level << " (extra " << targetExtra(level) << "): ";
    if (!best) {
      out << "none\n";
      picked.push_back(before);
      continue;
    }
    ++filled;
    used.push_back(best->entry);
    seen |= best->ideas;
    out << "entry " << best->entry << " seed " << entries[best->entry].seed << ", minimum "
        << best->minimum << ", " << best->vehicles << " vehicles, extra " << best->extra
        << ", filler " << best->essence.filler.size() << ", " << level_model::IdeaList(best->ideas)
        << "\n";
    picked.push_back(best);
  }
  out << filled << " of 63 levels picked; " << std::popcount(static_cast<unsigned>(seen))
      << " ideas: " << level_model::IdeaList(seen) << "\n";
  return filled == 63 ? kExitOk : kExitRejected;
}

}  // namespace levelgen
