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
      {2, 2, 3, 3, 3, 3, 4, 4, 4, 4, 5}, {3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 7},
      {3, 4, 4, 4, 4, 5, 5, 5, 5, 5, 8}, {6, 6, 6, 6, 7, 7, 8, 8, 9, 10, 15},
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

// Routes along each lane that runs out of the puzzle (one and two cells
// long), and one apart from everything (the first free pair of cells
// outside the puzzle's cells).
std::vector<level_model::Pedestrian> routesFor(const GridLevel& laid, const GridLevel& core) {
  const level_model::Cell at{laid.width - core.width, laid.height - core.height};
  std::vector<level_model::Pedestrian> out;
  auto along = [&](level_model::Cell first, level_model::Direction outwards) {
    const level_model::Cell second = level_model::Step(first, outwards);
    if (freeCell(laid, first)) out.push_back({{first}});
    if (freeCell(laid, first) && freeCell(laid, second)) out.push_back({{first, second}});
  };
  // Each open opening of the puzzle's edge: outside it on the -X and -Z
  // sides, inside it, on the lane's last cells, on the +X and +Z sides
  // (the lot's edge).
  using level_model::Direction;
  for (Direction side :
       {Direction::NegativeX, Direction::NegativeZ, Direction::PositiveX, Direction::PositiveZ}) {
    const bool acrossX = level_model::AxisOf(side) == level_model::Axis::X;
    for (int lane = 0; lane < (acrossX ? core.height : core.width); ++lane) {
      if (level_model::IsClosed(core, side, lane)) continue;
      const int k = acrossX ? at.row + lane : at.col + lane;
      const Direction inwards = acrossX ? Direction::NegativeX : Direction::NegativeZ;
      const bool positive = level_model::SignOf(side) > 0;
      const int edge =
          positive ? (acrossX ? laid.width : laid.height) - 1 : (acrossX ? at.col : at.row) - 1;
      along(acrossX ? level_model::Cell{edge, k} : level_model::Cell{k, edge}, inwards);
    }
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
      const std::vector<level_model::Pedestrian> single = routesFor(*laid, core);
      for (const level_model::Pedestrian& p : single) options.push_back({p});
      // Two walkers on two lanes out, the one apart from everything left out.
      for (std::size_t x = 0; x + 1 < single.size(); ++x)
        for (std::size_t y = x + 1; y + 1 < single.size(); ++y)
          if (single[x].route.front() != single[y].route.front())
            options.push_back({single[x], single[y]});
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

struct PickResult {
  std::vector<LibraryLevel> chosen;
  // Asset indices no puzzle was found for: the plan makes them.
  std::vector<int> unfilled;
  int filled = 0;
};

// One pass along the curve; `fixed` are levels the set holds besides the
// picked ones, which no pick may copy.
PickResult pickAll(const std::vector<Candidate> (&pools)[4],
                   const std::vector<Candidate> (&challengePools)[3],
                   const std::vector<Candidate>& fixed, std::ostream& out) {
  Picker pick;
  for (const Candidate& f : fixed) pick.picked.push_back(&f);
  PickResult result;
  std::vector<LibraryLevel>& chosen = result.chosen;
  std::vector<IdeaSet> challengeIdeas;
  int filled = 0;
  const Candidate* before = nullptr;
  // The last four challenges need the deepest car-out puzzles, which the
  // last round would take first: they are chosen before it, held against
  // its picks, and taken in their turn when their ideas are known by then.
  std::vector<const Candidate*> reserved(11, nullptr);
  std::vector<const Candidate*> deepest;
  for (const Candidate& k : challengePools[2]) deepest.push_back(&k);
  std::stable_sort(deepest.begin(), deepest.end(),
                   [](const Candidate* x, const Candidate* y) { return x->extra > y->extra; });
  for (int c = 10; c >= 7; --c) {
    for (const Candidate* k : deepest) {
      if (k->extra < 2 + c) break;
      const bool taken = std::any_of(reserved.begin(), reserved.end(), [&](const Candidate* r) {
        return r && (r->ideas == k->ideas ||
                     level_model::SolutionTransfers(r->essence, k->essence, 40) ||
                     level_model::SolutionTransfers(k->essence, r->essence, 40));
      });
      if (taken || pick.copies(*k) || !sound(k->level, k->minimum, 149 + c)) continue;
      reserved[c] = k;
      break;
    }
  }
  for (const Candidate* r : reserved)
    if (r) pick.picked.push_back(r);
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
    auto fresh = [&](const Candidate& k) {
      return std::find(challengeIdeas.begin(), challengeIdeas.end(), k.ideas) ==
             challengeIdeas.end();
    };
    const Candidate* got = nullptr;
    if (c >= 7) {
      const Candidate* r = reserved[c];
      if (r && pick.ideasFit(*r) && fresh(*r)) got = r;
    } else {
      const std::vector<Candidate>& pool = challengePools[c <= 3 ? 0 : 1];
      got = pick.best(
          pool, 149 + c,
          [&](const Candidate& k) {
            const bool heldBack =
                std::any_of(reserved.begin(), reserved.end(),
                            [&](const Candidate* r) { return r && r->ideas == k.ideas; });
            return !heldBack && k.extra >= 2 + c && fresh(k);
          },
          [&](const Candidate& k) { return std::abs(k.extra - (2 + c)) - 2 * pick.fresh(k); });
    }
    out << "challenge " << c << ": ";
    if (!got) {
      out << "none\n";
      result.unfilled.push_back(149 + c);
      return;
    }
    ++filled;
    // A reserved one stands among the picks already.
    if (c >= 7) {
      pick.seen |= got->ideas;
    } else {
      pick.take(got);
    }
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
    const Candidate* got = nullptr;
    for (const bool topDepth : {true, false}) {
      got = pick.best(
          pool, level - 1,
          [&](const Candidate& c) {
            // Deep puzzles are few: none is spent far above the curve.
            const bool boss = level % 11 == 0;
            if (!boss && c.extra > target + (level < 45 || level > 55 ? 2 : 1)) return false;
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
            return 6 * std::abs(c.extra - target) - 4 * pick.fresh(c) -
                   wantPedestrian * c.pedestrianMatters +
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
          << got->extra << ", filler " << got->essence.filler.size() << ", "
          << level_model::IdeaList(got->ideas) << (got->pedestrianMatters ? " *" : "") << "\n";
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
  const std::vector<Candidate> pools[] = {
      candidatesIn(entries, lotOf(4), false, threads),
      candidatesIn(entries, lotOf(11), false, threads),
      candidatesIn(entries, lotOf(16), true, threads),
      candidatesIn(entries, lotOf(34), true, threads),
  };
  std::vector<Candidate> challengePools[3];
  for (int k = 0; k < 3; ++k)
    challengePools[k] = challengeCandidates(entries, challengeLot(1 + 3 * k), threads);
  int reach = 0;
  for (const Candidate& c : challengePools[2]) reach = std::max(reach, c.extra);
  out << "the challenges' car-out vehicles need up to " << reach << " repositioning moves\n";
  int walkers = 0;
  for (const auto& pool : pools)
    for (const Candidate& c : pool) walkers += c.pedestrianMatters;
  out << entries.size() << " puzzles; " << walkers
      << " candidates with a walker in the way; candidates " << pools[0].size() << ", "
      << pools[1].size() << ", " << pools[2].size() << ", " << pools[3].size() << "; challenges "
      << challengePools[0].size() << ", " << challengePools[1].size() << ", "
      << challengePools[2].size() << "\n";
  // The plan's own levels beside the picks: challenge 1, then whatever the
  // library has no puzzle for, until the picks stand against them.
  std::vector<int> planned{150};
  PickResult result;
  for (int pass = 0; pass < 3; ++pass) {
    std::ostringstream log;
    const std::vector<Candidate> fixed = planLevels(planned);
    result = pickAll(pools, challengePools, fixed, log);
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
