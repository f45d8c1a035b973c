// `levelgen library --pick FILE[,FILE...] [--write library_levels.cpp]`:
// picks the regular levels 4 to 66 and the ten challenges from the library
// along the curve, one after another in the order a player meets them, and
// says which found no puzzle. A level takes the puzzle that best fits its
// place on the curve among those that
// - fit its lot,
// - need no fewer moves, and no fewer beyond one per vehicle, than the
//   level before it in its round, and fewer than the boss after a boss,
// - have at most one vehicle in four filler,
// - bring in at most one idea that no level before showed, and that one
//   only with at most 8 vehicles (a new idea is welcome),
// - are no copy of a level picked before, either way (puzzle_identity.h),
// - have no dead end and no shorter way for a player who times a crossing.
// From level 16 on a level has a pedestrian: on a lane out of the puzzle,
// where it closes that way (it then changes the solution), or else where
// it is out of every vehicle's way. Challenge c takes a puzzle whose
// car-out vehicle needs at least 2 + c repositioning moves on every way,
// with ideas no other challenge has.
#include <algorithm>
#include <bit>
#include <fstream>
#include <sstream>

#include "level_model/embed_core.h"
#include "level_model/ideas.h"
#include "level_model/puzzle_identity.h"
#include "level_model/state_space.h"
#include "levelgen/arguments.h"
#include "levelgen/commands.h"
#include "levelgen/library_file.h"
#include "levelgen/library_levels.h"
#include "levelgen/parallel.h"

namespace levelgen {

using level_model::GridLevel;
using level_model::IdeaSet;

namespace {

constexpr std::uint64_t kStates = 600'000;

struct Candidate {
  LibraryLevel source;
  GridLevel level;
  level_model::Essence essence;
  int minimum = 0;
  int vehicles = 0;
  int extra = 0;
  IdeaSet ideas = 0;
  bool pedestrianMatters = false;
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

LotSize challengeLot(int c) {
  return c <= 3 ? LotSize{6, 8} : c <= 6 ? LotSize{7, 10} : LotSize{8, 12};
}

// Moves beyond one per vehicle the curve asks of a regular level: a climb
// through each round, a boss above it, and a dip after the boss.
int targetExtra(int level) {
  static const int round[6][11] = {
      {0, 0, 0, 1, 1, 1, 1, 1, 2, 2, 3}, {1, 1, 2, 2, 2, 2, 3, 3, 3, 3, 4},
      {2, 2, 3, 3, 3, 3, 4, 4, 4, 4, 5}, {3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 7},
      {4, 4, 5, 5, 5, 5, 6, 6, 6, 6, 9}, {6, 6, 6, 6, 7, 7, 7, 7, 8, 8, 15},
  };
  return round[(level - 1) / 11][(level - 1) % 11];
}

bool measure(Candidate& c) {
  c.essence = level_model::EssenceOf(c.level, {kStates});
  if (c.essence.solution.status != level_model::SolveStatus::Solved) return false;
  c.vehicles = static_cast<int>(c.level.vehicles.size());
  c.minimum = c.essence.solution.minMoves + static_cast<int>(c.essence.filler.size());
  c.extra = c.minimum - c.vehicles;
  const level_model::Solution s = level_model::Solve(c.level, {kStates});
  if (s.status != level_model::SolveStatus::Solved) return false;
  c.ideas = level_model::FindIdeas(c.level, s.moves, kStates);
  c.pedestrianMatters = c.ideas & level_model::IdeaBit(level_model::Idea::Pedestrian);
  return true;
}

// Cells a route may stand on: inside the lot, no piece on it.
bool freeCell(const GridLevel& level, level_model::Cell c) {
  if (!level_model::Inside(level, c)) return false;
  if (std::find(level.barriers.begin(), level.barriers.end(), c) != level.barriers.end())
    return false;
  for (const level_model::Vehicle& v : level.vehicles)
    for (level_model::Cell k : level_model::VehicleCells(v))
      if (k == c) return false;
  return true;
}

// Two-cell routes: along each lane that runs out of the puzzle's -X and -Z
// sides to the lot's edge, just outside the puzzle, and one apart from
// everything (the first free pair of cells outside the puzzle's cells).
std::vector<level_model::Pedestrian> routesFor(const GridLevel& laid, const GridLevel& core) {
  const level_model::Cell at{laid.width - core.width, laid.height - core.height};
  std::vector<level_model::Pedestrian> out;
  for (int row = 0; row < core.height; ++row) {
    if (at.col < 3 || level_model::IsClosed(core, level_model::Direction::NegativeX, row)) continue;
    out.push_back({{{at.col - 2, at.row + row}, {at.col - 3, at.row + row}}});
  }
  for (int col = 0; col < core.width; ++col) {
    if (at.row < 3 || level_model::IsClosed(core, level_model::Direction::NegativeZ, col)) continue;
    out.push_back({{{at.col + col, at.row - 2}, {at.col + col, at.row - 3}}});
  }
  const std::vector<level_model::Cell> used = level_model::CoreCells(laid, core, at);
  auto away = [&](level_model::Cell c) {
    return freeCell(laid, c) && std::find(used.begin(), used.end(), c) == used.end();
  };
  for (int row = 0; row < laid.height; ++row)
    for (int col = 0; col + 1 < laid.width; ++col)
      if (away({col, row}) && away({col + 1, row})) {
        out.push_back({{{col, row}, {col + 1, row}}});
        return out;
      }
  return out;
}

std::vector<Candidate> candidatesIn(const std::vector<LibraryEntry>& entries, LotSize lot,
                                    bool routes, int threads) {
  std::vector<std::vector<Candidate>> found(entries.size());
  ForEachIndex(entries.size(), threads, [&](std::size_t i) {
    LibraryLevel source;
    source.width = lot.width;
    source.height = lot.height;
    source.map = entries[i].map;
    auto laid = LayLibraryLevel(source);
    if (!laid) return;
    GridLevel core;
    std::string error;
    level_model::ParseCoreText(source.map, core, error);
    std::vector<std::vector<level_model::Pedestrian>> options{{}};
    if (routes) {
      options.clear();
      for (const level_model::Pedestrian& p : routesFor(*laid, core)) options.push_back({p});
    }
    for (const auto& r : options) {
      Candidate c;
      c.source = source;
      c.source.routes = r;
      c.level = *laid;
      c.level.pedestrians = r;
      if (!level_model::CheckLevel(c.level).empty() || !measure(c)) continue;
      if (c.extra < 1 || 4 * static_cast<int>(c.essence.filler.size()) > c.vehicles) continue;
      // A route that closes a way but costs nothing is no better than one apart.
      if (!r.empty() && !c.pedestrianMatters && !found[i].empty()) continue;
      found[i].push_back(std::move(c));
    }
  });
  std::vector<Candidate> out;
  for (auto& list : found)
    for (Candidate& c : list) out.push_back(std::move(c));
  return out;
}

// The car-out variants of the puzzles: each two-cell vehicle as the one to
// drive out, when it needs `repositioning` moves or more on every way.
std::vector<Candidate> challengeCandidates(const std::vector<LibraryEntry>& entries, LotSize lot,
                                           int threads) {
  std::vector<std::vector<Candidate>> found(entries.size());
  ForEachIndex(entries.size(), threads, [&](std::size_t i) {
    LibraryLevel source;
    source.width = lot.width;
    source.height = lot.height;
    source.map = entries[i].map;
    auto laid = LayLibraryLevel(source);
    if (!laid) return;
    int best = -1, bestRepositioning = 2;
    for (int v = 0; v < static_cast<int>(laid->vehicles.size()); ++v) {
      if (laid->vehicles[v].length != 2) continue;
      GridLevel l = *laid;
      l.carOutVehicle = v;
      const level_model::SpaceFigures f = level_model::MapStateSpace(l, {kStates});
      if (!f.complete || f.deadEnds > 0 || f.startRepositioning <= bestRepositioning) continue;
      best = v;
      bestRepositioning = f.startRepositioning;
    }
    if (best < 0) return;
    Candidate c;
    c.source = source;
    c.source.carOut = best;
    c.level = *laid;
    c.level.carOutVehicle = best;
    if (!measure(c)) return;
    // The repositioning moves every way needs, kept in `extra` for the pick.
    c.extra = bestRepositioning;
    found[i].push_back(std::move(c));
  });
  std::vector<Candidate> out;
  for (auto& list : found)
    for (Candidate& c : list) out.push_back(std::move(c));
  return out;
}

bool sound(const GridLevel& level, int minimum) {
  const level_model::SpaceFigures f = level_model::MapStateSpace(level, {3'000'000});
  if (!f.complete || f.deadEnds > 0) return false;
  if (level.pedestrians.empty()) return true;
  const level_model::Solution timed =
      level_model::Solve(level, {level_model::SolveOptions{}.maxStates, minimum - 1,
                                 level_model::PedestrianRule::TimedCrossing});
  return timed.status == level_model::SolveStatus::GaveUp &&
         timed.statesExplored < level_model::SolveOptions{}.maxStates;
}

struct Picker {
  std::vector<const Candidate*> picked;
  IdeaSet seen = 0;
  int pedestrianLevels = 0;

  bool copies(const Candidate& c) const {
    return std::any_of(picked.begin(), picked.end(), [&](const Candidate* p) {
      return level_model::SolutionTransfers(p->essence, c.essence, 40) ||
             level_model::SolutionTransfers(c.essence, p->essence, 40);
    });
  }
  int fresh(const Candidate& c) const {
    return std::popcount(static_cast<unsigned>(c.ideas & ~seen));
  }
  bool ideasFit(const Candidate& c) const {
    const int f = fresh(c);
    return f == 0 || (f == 1 && c.vehicles <= 8);
  }
  // The best candidate by `score` (lower is better) that passes `fits` and
  // is no copy and sound.
  template <class Fits, class Score>
  const Candidate* best(const std::vector<Candidate>& pool, Fits fits, Score score) const {
    std::vector<const Candidate*> order;
    for (const Candidate& c : pool)
      if (fits(c) && ideasFit(c)) order.push_back(&c);
    std::stable_sort(order.begin(), order.end(),
                     [&](const Candidate* a, const Candidate* b) { return score(*a) < score(*b); });
    for (const Candidate* c : order)
      if (!copies(*c) && sound(c->level, c->minimum)) return c;
    return nullptr;
  }
  void take(const Candidate* c) {
    picked.push_back(c);
    seen |= c->ideas;
    pedestrianLevels += c->pedestrianMatters;
  }
};

void writeLevels(const std::vector<LibraryLevel>& levels, std::ostream& out) {
  out << "// Written by `levelgen library --pick ... --write`; do not edit by hand.\n"
         "#include \"levelgen/library_levels.h\"\n\nnamespace levelgen {\n\n"
         "const std::vector<LibraryLevel>& LibraryLevels() {\n"
         "  static const std::vector<LibraryLevel> levels = [] {\n"
         "    std::vector<LibraryLevel> out;\n";
  if (!levels.empty()) {
    out << "    const char* const lines[] = {\n";
    for (const LibraryLevel& l : levels) out << "        \"" << WriteLibraryLevel(l) << "\",\n";
    out << "    };\n"
           "    for (const char* line : lines)\n"
           "      if (auto l = ReadLibraryLevel(line)) out.push_back(*l);\n";
  }
  out << "    return out;\n  }();\n  return levels;\n}\n\n}  // namespace levelgen\n";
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
  const int threads = *jobs;
  const std::vector<Candidate> pools[] = {
      candidatesIn(entries, lotOf(4), false, threads),
      candidatesIn(entries, lotOf(11), false, threads),
      candidatesIn(entries, lotOf(16), true, threads),
      candidatesIn(entries, lotOf(34), true, threads),
  };
  std::vector<Candidate> challengePools[3];
  for (int k = 0; k < 3; ++k)
    challengePools[k] = challengeCandidates(entries, challengeLot(1 + 3 * k), threads);
  out << entries.size() << " puzzles; candidates " << pools[0].size() << ", " << pools[1].size()
      << ", " << pools[2].size() << ", " << pools[3].size() << "; challenges "
      << challengePools[0].size() << ", " << challengePools[1].size() << ", "
      << challengePools[2].size() << "\n";
  Picker pick;
  std::vector<LibraryLevel> chosen;
  std::vector<IdeaSet> challengeIdeas;
  int filled = 0;
  const Candidate* before = nullptr;
  auto challenge = [&](int c) {
    // The first challenge is the blocking chain the plan lays out
    // (blocking_chain.h): its one idea, in a lot of seven vehicles.
    if (c == 1) {
      pick.seen |= level_model::IdeaBit(level_model::Idea::BlockingChain);
      challengeIdeas.push_back(level_model::IdeaBit(level_model::Idea::BlockingChain));
      ++filled;
      out << "challenge 1: the plan's blocking chain\n";
      return;
    }
    const std::vector<Candidate>& pool = challengePools[c <= 3 ? 0 : c <= 6 ? 1 : 2];
    const Candidate* got = pick.best(
        pool,
        [&](const Candidate& k) {
          return k.extra >= 2 + c && std::find(challengeIdeas.begin(), challengeIdeas.end(),
                                               k.ideas) == challengeIdeas.end();
        },
        [&](const Candidate& k) { return std::abs(k.extra - (2 + c)) - 2 * pick.fresh(k); });
    out << "challenge " << c << ": ";
    if (!got) {
      out << "none\n";
      return;
    }
    ++filled;
    pick.take(got);
    challengeIdeas.push_back(got->ideas);
    LibraryLevel l = got->source;
    l.index = 149 + c;
    chosen.push_back(l);
    out << "minimum " << got->minimum << ", repositioning " << got->extra << ", "
        << level_model::IdeaList(got->ideas) << "\n";
  };
  for (int level = 4; level <= 66; ++level) {
    const std::vector<Candidate>& pool = pools[level <= 10   ? 0
                                               : level < 16  ? 1
                                               : level <= 33 ? 2
                                                             : 3];
    const bool afterBoss = (level - 1) % 11 == 0;
    const int target = targetExtra(level);
    const Candidate* got = pick.best(
        pool,
        [&](const Candidate& c) {
          // Deep puzzles are few: none is spent far above the curve.
          const bool boss = level % 11 == 0;
          if (!boss && c.extra > target + 2) return false;
          if (!before) return true;
          if (afterBoss) return c.minimum < before->minimum && c.extra < before->extra;
          return c.minimum >= before->minimum && c.extra >= before->extra;
        },
        [&](const Candidate& c) {
          const int wantPedestrian = level >= 16 && pick.pedestrianLevels < 12 ? 3 : 0;
          return 6 * std::abs(c.extra - target) - 4 * pick.fresh(c) -
                 wantPedestrian * c.pedestrianMatters + static_cast<int>(c.essence.filler.size()) +
                 (c.minimum - (before ? before->minimum : 0));
        });
    out << "level " << level << " (extra " << target << "): ";
    if (!got) {
      out << "none\n";
    } else {
      ++filled;
      pick.take(got);
      before = got;
      LibraryLevel l = got->source;
      l.index = level - 1;
      chosen.push_back(l);
      out << "minimum " << got->minimum << ", " << got->vehicles << " vehicles, extra "
          << got->extra << ", filler " << got->essence.filler.size() << ", "
          << level_model::IdeaList(got->ideas) << (got->pedestrianMatters ? " *" : "") << "\n";
    }
    if (level % 10 == 0 && level / 10 <= 6) challenge(level / 10);
  }
  for (int c = 7; c <= 10; ++c) challenge(c);
  out << filled << " of 73 picked; " << std::popcount(static_cast<unsigned>(pick.seen))
      << " ideas: " << level_model::IdeaList(pick.seen) << "; pedestrians matter on "
      << pick.pedestrianLevels << "\n";
  if (a.has("--write")) {
    std::sort(chosen.begin(), chosen.end(),
              [](const LibraryLevel& x, const LibraryLevel& y) { return x.index < y.index; });
    std::ofstream file(a.text("--write"), std::ios::binary | std::ios::trunc);
    writeLevels(chosen, file);
    if (!file) {
      err << "levelgen library: cannot write " << a.text("--write") << "\n";
      return kExitUsage;
    }
  }
  return filled == 73 ? kExitOk : kExitRejected;
}

}  // namespace levelgen
