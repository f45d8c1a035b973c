// `levelgen library --pick FILE[,FILE...] [--write library_levels.cpp]`:
// picks the regular levels 4 to 66 and the ten challenges from the library
// and says which found no puzzle. Each puzzle stands in a lot of its own
// size (its walls the lot's closed exits), from level 16 on with a walker
// on a free cell or two. The challenges are chosen first, all together
// (assignChallenges); then the regular levels one after another in the
// order a player meets them. A level takes the puzzle that best fits its
// place on the curve among those that
// - need no fewer moves, and no fewer beyond one per vehicle, than the
//   level before it in its round, and fewer than the boss after a boss,
// - need fewer beyond one per vehicle than the challenge of their tenth of
//   the set needs repositioning moves,
// - have at most one vehicle in four filler,
// - bring in at most one idea that no level before showed, and that one
//   only with at most 8 vehicles (a new idea is welcome),
// - are no copy of a level picked before, either way (puzzle_identity.h),
//   nor the same lot,
// - have no dead end and no shorter way for a player who times a crossing;
// a lot with little in it counts against a puzzle, and a walker whose route
// changes the solution for it, until eight levels have one.
#include <algorithm>
#include <bit>
#include <cmath>
#include <fstream>
#include <functional>
#include <sstream>

#include "level_model/embed_core.h"
#include "level_model/ideas.h"
#include "level_model/puzzle_identity.h"
#include "level_model/random_player.h"
#include "level_model/state_space.h"
#include "levelgen/arguments.h"
#include "levelgen/commands.h"
#include "levelgen/library_file.h"
#include "levelgen/library_levels.h"
#include "levelgen/parallel.h"
#include "levelgen/ship.h"
#include "levelgen/shipped_plan.h"

namespace levelgen {

using level_model::GridLevel;
using level_model::IdeaSet;

namespace {

constexpr std::uint64_t kStates = 600'000;
// Below this share of its cells covered by vehicles a lot looks empty.
constexpr double kFullLot = 0.45;

struct Candidate {
  LibraryLevel source;
  GridLevel level;
  level_model::Essence essence;
  int minimum = 0;
  int vehicles = 0;
  int extra = 0;
  IdeaSet ideas = 0;
  bool pedestrianMatters = false;
  // Share of the lot's cells the vehicles cover.
  double fill = 0;
};

// Moves beyond one per vehicle the curve asks of a regular level: a climb
// through each round, a boss above it, and a dip after the boss.
int targetExtra(int level) {
  static const int round[6][11] = {
      {0, 0, 0, 1, 1, 1, 1, 1, 2, 2, 3}, {1, 1, 2, 2, 2, 2, 3, 3, 3, 3, 4},
      {2, 2, 3, 3, 3, 3, 4, 4, 4, 4, 5}, {3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 7},
      {3, 4, 4, 4, 4, 5, 5, 5, 5, 5, 8}, {6, 6, 6, 6, 7, 7, 8, 8, 9, 10, 15},
  };
  return round[(level - 1) / 11][(level - 1) % 11];
}

bool measure(Candidate& c) {
  c.essence = level_model::EssenceOf(c.level, {kStates});
  if (c.essence.solution.status != level_model::SolveStatus::Solved) return false;
  c.vehicles = static_cast<int>(c.level.vehicles.size());
  int cells = 0;
  for (const level_model::Vehicle& v : c.level.vehicles) cells += v.length;
  c.fill = static_cast<double>(cells) / (c.level.width * c.level.height);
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

// The routes a walker may take in the puzzle's lot: standing on a free
// cell, or pacing between two free cells side by side.
std::vector<level_model::Pedestrian> routesIn(const GridLevel& laid) {
  std::vector<level_model::Pedestrian> out;
  for (int row = 0; row < laid.height; ++row)
    for (int col = 0; col < laid.width; ++col) {
      const level_model::Cell c{col, row};
      if (!freeCell(laid, c)) continue;
      out.push_back({{c}});
      for (const level_model::Cell next : {level_model::Cell{col + 1, row}, {col, row + 1}})
        if (freeCell(laid, next)) out.push_back({{c, next}});
    }
  return out;
}

// The puzzle in a lot of its own size, as a level of the set.
std::optional<LibraryLevel> fittedSource(const LibraryEntry& e) {
  GridLevel core;
  std::string error;
  if (!level_model::ParseCoreText(e.map, core, error)) return std::nullopt;
  LibraryLevel source;
  source.width = core.width;
  source.height = core.height;
  source.map = e.map;
  return source;
}

// Each puzzle as a regular level in its own lot; with `routes`, once with
// each walker's route that costs it moves (the walker is then part of the
// puzzle) and once with the route that costs nothing and closes the fewest
// ways, else not at all.
std::vector<Candidate> candidatesIn(const std::vector<LibraryEntry>& entries, bool routes,
                                    int threads) {
  std::vector<std::vector<Candidate>> found(entries.size());
  ForEachIndex(entries.size(), threads, [&](std::size_t i) {
    const std::optional<LibraryLevel> source = fittedSource(entries[i]);
    auto laid = source ? LayLibraryLevel(*source) : std::nullopt;
    if (!laid) return;
    std::vector<std::vector<level_model::Pedestrian>> options{{}};
    if (routes) {
      options.clear();
      for (const level_model::Pedestrian& p : routesIn(*laid)) options.push_back({p});
    }
    bool harmless = false;
    for (const auto& r : options) {
      Candidate c;
      c.source = *source;
      c.source.routes = r;
      c.level = *laid;
      c.level.pedestrians = r;
      if (!level_model::CheckLevel(c.level).empty() || !measure(c)) continue;
      if (c.extra < 1 || 4 * static_cast<int>(c.essence.filler.size()) > c.vehicles) continue;
      // One route that costs nothing is as good as another.
      if (!r.empty() && !c.pedestrianMatters && harmless) continue;
      harmless = harmless || !c.pedestrianMatters;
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
// A car-out variant of a laid puzzle, when it is one (winnable, no dead
// end): its repositioning moves on every way kept in `extra` for the pick.
std::optional<Candidate> carOutCandidate(const LibraryLevel& source, const GridLevel& laid,
                                         int vehicle,
                                         const std::vector<level_model::Pedestrian>& routes) {
  Candidate c;
  c.source = source;
  c.source.carOut = vehicle;
  c.source.routes = routes;
  c.level = laid;
  c.level.carOutVehicle = vehicle;
  c.level.pedestrians = routes;
  if (!level_model::CheckLevel(c.level).empty()) return std::nullopt;
  const level_model::SpaceFigures f = level_model::MapStateSpace(c.level, {kStates});
  if (!f.complete || f.deadEnds > 0 || f.startDistance <= 0 || f.startRepositioning < 3)
    return std::nullopt;
  if (!measure(c)) return std::nullopt;
  c.extra = f.startRepositioning;
  return c;
}

// The car-out variants of the puzzles: each two-cell vehicle as the one to
// drive out, and for the one that needs the most repositioning moves also
// each walker's route that costs moves (a walker then part of the idea).
std::vector<Candidate> challengeCandidates(const std::vector<LibraryEntry>& entries, int threads) {
  std::vector<std::vector<Candidate>> found(entries.size());
  ForEachIndex(entries.size(), threads, [&](std::size_t i) {
    const std::optional<LibraryLevel> fitted = fittedSource(entries[i]);
    auto laid = fitted ? LayLibraryLevel(*fitted) : std::nullopt;
    if (!laid) return;
    int best = -1;
    for (int v = 0; v < static_cast<int>(laid->vehicles.size()); ++v) {
      if (laid->vehicles[v].length != 2) continue;
      std::optional<Candidate> c = carOutCandidate(*fitted, *laid, v, {});
      if (!c) continue;
      if (best < 0 || c->extra > found[i][best].extra) best = static_cast<int>(found[i].size());
      found[i].push_back(std::move(*c));
    }
    if (best < 0) return;
    const int vehicle = found[i][best].source.carOut;
    std::vector<IdeaSet> kept;
    for (const level_model::Pedestrian& p : routesIn(*laid)) {
      std::optional<Candidate> c = carOutCandidate(*fitted, *laid, vehicle, {p});
      if (!c || !c->pedestrianMatters ||
          std::find(kept.begin(), kept.end(), c->ideas) != kept.end())
        continue;
      kept.push_back(c->ideas);
      found[i].push_back(std::move(*c));
    }
  });
  std::vector<Candidate> out;
  for (auto& list : found)
    for (Candidate& c : list) out.push_back(std::move(c));
  return out;
}

// The last round also asks a player moving at random for five times the
// minimum or more.
bool sound(const GridLevel& level, int minimum, int index) {
  if (index >= 55 && index < 66 && level_model::PlayRandomly(level).meanMoves < 5.0 * minimum)
    return false;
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

  // The same lot as a level picked before (another walker or car-out
  // vehicle on it), or a solution of one solves the other.
  bool copies(const Candidate& c) const {
    return std::any_of(picked.begin(), picked.end(), [&](const Candidate* p) {
      return (!p->source.map.empty() && p->source.map == c.source.map) ||
             level_model::SolutionTransfers(p->essence, c.essence, 40) ||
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
  const Candidate* best(const std::vector<Candidate>& pool, int index, Fits fits,
                        Score score) const {
    std::vector<const Candidate*> order;
    for (const Candidate& c : pool)
      if (fits(c) && ideasFit(c)) order.push_back(&c);
    std::stable_sort(order.begin(), order.end(),
                     [&](const Candidate* a, const Candidate* b) { return score(*a) < score(*b); });
    for (const Candidate* c : order)
      if (!copies(*c) && sound(c->level, c->minimum, index)) return c;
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

// Challenges 2 to 10, chosen together (null where none fits): challenge c
// needs 2 + c repositioning moves or more and fewer than challenge c + 1;
// each shows an idea that no other does not (the first's blocking chain
// included) and is no copy of another or of a level picked before. Tried
// depth first from the last, nearest 2 + c first, one candidate per set of
// ideas at each step.
std::vector<const Candidate*> assignChallenges(const std::vector<Candidate>& pool,
                                               const Picker& pick) {
  std::vector<const Candidate*> chosen(11, nullptr), best(11, nullptr);
  int bestFilled = -1;
  std::vector<signed char> soundness(pool.size(), -1);
  auto isSound = [&](const Candidate& k, int c) {
    signed char& known = soundness[&k - pool.data()];
    if (known < 0) known = sound(k.level, k.minimum, 149 + c) ? 1 : 0;
    return known == 1;
  };
  auto fits = [&](const Candidate& k, int c) {
    if (k.extra < 2 + c) return false;
    for (int o = c + 1; o <= 10; ++o) {
      const Candidate* other = chosen[o];
      if (!other) continue;
      if (k.extra >= other->extra || k.source.map == other->source.map ||
          !level_model::DifferentIdeas(k.ideas, other->ideas) ||
          level_model::SolutionTransfers(other->essence, k.essence, 40) ||
          level_model::SolutionTransfers(k.essence, other->essence, 40))
        return false;
    }
    return level_model::DifferentIdeas(k.ideas,
                                       level_model::IdeaBit(level_model::Idea::BlockingChain)) &&
           !pick.copies(k) && isSound(k, c);
  };
  // Bounded: the search stops at the first full set, or after this many steps.
  int steps = 0;
  constexpr int kSteps = 200'000;
  std::function<bool(int, int)> place = [&](int c, int filled) {
    if (c < 2) {
      if (filled > bestFilled) {
        bestFilled = filled;
        best = chosen;
      }
      return filled == 9;
    }
    std::vector<const Candidate*> order;
    for (const Candidate& k : pool) order.push_back(&k);
    std::stable_sort(order.begin(), order.end(), [&](const Candidate* x, const Candidate* y) {
      const int dx = c == 10 ? -x->extra : std::abs(x->extra - (2 + c));
      const int dy = c == 10 ? -y->extra : std::abs(y->extra - (2 + c));
      return dx != dy ? dx < dy : x->vehicles < y->vehicles;
    });
    std::vector<IdeaSet> tried;
    for (const Candidate* k : order) {
      if (++steps > kSteps) return false;
      if (std::find(tried.begin(), tried.end(), k->ideas) != tried.end() || !fits(*k, c)) continue;
      tried.push_back(k->ideas);
      chosen[c] = k;
      if (place(c - 1, filled + 1)) return true;
      chosen[c] = nullptr;
    }
    // None here: the rest without it.
    return place(c - 1, filled);
  };
  place(10, 0);
  return best;
}

struct PickResult {
  std::vector<LibraryLevel> chosen;
  // Asset indices no puzzle was found for: the plan makes them.
  std::vector<int> unfilled;
  int filled = 0;
};

// One pass along the curve; `fixed` are levels the set holds besides the
// picked ones, which no pick may copy.
PickResult pickAll(const std::vector<Candidate> (&pools)[2],
                   const std::vector<Candidate>& challengePool, const std::vector<Candidate>& fixed,
                   std::ostream& out) {
  Picker pick;
  for (const Candidate& f : fixed) pick.picked.push_back(&f);
  PickResult result;
  std::vector<LibraryLevel>& chosen = result.chosen;
  // The ideas of the challenges chosen so far: each must show one that no
  // other does not (level_model::DifferentIdeas), the first one's chain
  // included.
  const IdeaSet chain = level_model::IdeaBit(level_model::Idea::BlockingChain);
  std::vector<IdeaSet> challengeIdeas{chain};
  int filled = 0;
  const Candidate* before = nullptr;
  // Repositioning moves of challenge c (1 to 10) once chosen: the regular
  // levels of its tenth must need fewer beyond one per vehicle. The first
  // is the plan's chain of three.
  std::vector<int> challengeDepth(11, 0);
  challengeDepth[1] = 3;
  // The challenges are chosen before the levels, all together, since each
  // must differ from every other: deeper as c grows, 2 + c repositioning
  // moves or more, and held against the picks. The regular levels of each
  // one's tenth then need fewer moves beyond one per vehicle than it needs
  // repositioning moves.
  const std::vector<const Candidate*> assigned = assignChallenges(challengePool, pick);
  for (int c = 2; c <= 10; ++c) {
    const Candidate* k = assigned[c];
    if (!k) continue;
    challengeIdeas.push_back(k->ideas);
    challengeDepth[c] = k->extra;
    pick.picked.push_back(k);
  }
  // The regular levels of challenge c's tenth (1 to 10).
  auto tenthOf = [](int level) { return (level - 1) * 10 / 66 + 1; };
  auto challenge = [&](int c) {
    // The first challenge is the blocking chain the plan lays out
    // (blocking_chain.h): its one idea, in a lot of seven vehicles.
    if (c == 1) {
      pick.seen |= chain;
      ++filled;
      out << "challenge 1: the plan's blocking chain\n";
      return;
    }
    const Candidate* got = assigned[c];
    if (got && !pick.ideasFit(*got)) got = nullptr;
    out << "challenge " << c << ": ";
    if (!got) {
      out << "none\n";
      result.unfilled.push_back(149 + c);
      return;
    }
    ++filled;
    // It stands among the picks already.
    pick.seen |= got->ideas;
    LibraryLevel l = got->source;
    l.index = 149 + c;
    chosen.push_back(l);
    out << "minimum " << got->minimum << ", repositioning " << got->extra << ", "
        << level_model::IdeaList(got->ideas) << "\n";
  };
  for (int level = 4; level <= 66; ++level) {
    // Walkers come in at level 16.
    const std::vector<Candidate>& pool = pools[level < 16 ? 0 : 1];
    const bool afterBoss = (level - 1) % 11 == 0;
    const int target = targetExtra(level);
    const Candidate* got = nullptr;
    for (const bool topDepth : {true, false}) {
      got = pick.best(
          pool, level - 1,
          [&](const Candidate& c) {
            // Deep puzzles are few: none is spent far above the curve.
            const bool boss = level % 11 == 0;
            if (!boss && c.extra > target + (level < 45 || level > 55 ? 2 : 1)) return false;
            // Its tenth's challenge stays harder.
            const int cap = challengeDepth[tenthOf(level)];
            if (cap > 0 && c.extra >= cap) return false;
            // The depth the last round promises.
            // (Level 66 asks for 15; when no puzzle has that, the deepest one.)
            if (level >= 56 && c.extra < (level == 66 && topDepth ? 15 : 6)) return false;
            if (!before) return true;
            if (afterBoss) return c.minimum < before->minimum && c.extra < before->extra;
            return c.minimum >= before->minimum && c.extra >= before->extra;
          },
          [&](const Candidate& c) {
            // A walker in the way is welcome where the puzzle is near the
            // curve, until eight levels have one.
            const bool walkerWelcome =
                level >= 16 && pick.pedestrianLevels < 8 && std::abs(c.extra - target) <= 3;
            const int wantPedestrian = walkerWelcome ? 16 : 0;
            // A lot with little in it reads as no puzzle (half the weight
            // for one that shows an idea for the first time).
            const int sparse = static_cast<int>(
                std::lround((pick.fresh(c) > 0 ? 22 : 30) * std::max(0.0, kFullLot - c.fill)));
            return 6 * std::abs(c.extra - target) - 4 * pick.fresh(c) -
                   wantPedestrian * c.pedestrianMatters + sparse +
                   static_cast<int>(c.essence.filler.size()) +
                   (c.minimum - (before ? before->minimum : 0));
          });
      if (got || level != 66) break;
    }
    out << "level " << level << " (extra " << target << "): ";
    if (!got) {
      out << "none\n";
      result.unfilled.push_back(level - 1);
    } else {
      ++filled;
      pick.take(got);
      before = got;
      LibraryLevel l = got->source;
      l.index = level - 1;
      chosen.push_back(l);
      out << "minimum " << got->minimum << ", " << got->vehicles << " vehicles, extra "
          << got->extra << ", filler " << got->essence.filler.size() << ", " << got->level.width
          << "x" << got->level.height << " " << static_cast<int>(std::lround(100 * got->fill))
          << "% full, " << level_model::IdeaList(got->ideas) << (got->pedestrianMatters ? " *" : "")
          << "\n";
    }
    if (level % 10 == 0 && level / 10 <= 6) challenge(level / 10);
  }
  for (int c = 7; c <= 10; ++c) challenge(c);
  out << filled << " of 73 picked; " << std::popcount(static_cast<unsigned>(pick.seen))
      << " ideas: " << level_model::IdeaList(pick.seen) << "; pedestrians matter on "
      << pick.pedestrianLevels << "\n";
  result.filled = filled;
  return result;
}

// The levels the plan makes itself at these indices (the generator's, not
// the library's), as candidates to hold the picks against.
std::vector<Candidate> planLevels(const std::vector<int>& indices) {
  std::vector<Candidate> out;
  const std::vector<PlannedLevel> plan = ShippedPlan();
  for (int index : indices) {
    const PlannedLevel* found = FindPlannedLevel(plan, index);
    if (!found || found->handMade) continue;
    PlannedLevel p = *found;
    p.fromLibrary = false;
    const ShippedLevel s = ShipLevel(p, {}, "");
    if (!s.ok) continue;
    Candidate c;
    c.level = s.level;
    if (measure(c)) out.push_back(std::move(c));
  }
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
  const int threads = *jobs;
  const std::vector<Candidate> pools[] = {candidatesIn(entries, false, threads),
                                          candidatesIn(entries, true, threads)};
  const std::vector<Candidate> challengePool = challengeCandidates(entries, threads);
  int reach = 0;
  for (const Candidate& c : challengePool) reach = std::max(reach, c.extra);
  out << "the challenges' car-out vehicles need up to " << reach << " repositioning moves\n";
  int walkers = 0;
  for (const Candidate& c : pools[1]) walkers += c.pedestrianMatters;
  out << entries.size() << " puzzles; " << walkers
      << " candidates with a walker in the way; candidates " << pools[0].size() << ", "
      << pools[1].size() << "; challenges " << challengePool.size() << "\n";
  // The plan's own levels beside the picks: challenge 1, then whatever the
  // library has no puzzle for, until the picks stand against them.
  std::vector<int> planned{150};
  PickResult result;
  for (int pass = 0; pass < 3; ++pass) {
    std::ostringstream log;
    const std::vector<Candidate> fixed = planLevels(planned);
    result = pickAll(pools, challengePool, fixed, log);
    std::vector<int> next{150};
    next.insert(next.end(), result.unfilled.begin(), result.unfilled.end());
    const bool settled = next == planned;
    planned = next;
    if (settled || pass == 2) {
      out << log.str();
      break;
    }
  }
  std::vector<LibraryLevel>& chosen = result.chosen;
  const int filled = result.filled;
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
