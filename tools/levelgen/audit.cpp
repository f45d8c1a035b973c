/*
 * Audits a set of puzzle levels as a whole and returns measured rows with a list of numbered
 * problems. AuditLevels sorts the levels into the order a player meets them, measures the rows on
 * several threads, then runs the checks one after another. That order matters: the checks read
 * what measure wrote, and the idea check needs play order to tell new ideas from known ones.
 * Threaded steps write only to the slot of their own index, and shared results are merged after
 * the threads are done. Problems are collected, so a failed check does not stop the later ones.
 */
#include "levelgen/audit.h"

#include <algorithm>
#include <bit>
#include <numeric>

#include "level_model/random_player.h"
#include "level_model/state_space.h"
#include "levelgen/parallel.h"

namespace levelgen {

using level_model::GridLevel;
using level_model::IdeaSet;

namespace {

constexpr int kFirstChallenge = 150;
constexpr int kRound = 11;
// Levels 1 to 3 teach the swipe: every vehicle simply leaves.
constexpr int kTeachingLevels = 3;
constexpr int kFirstRepositioningLevel = 4;
constexpr int kFillerFrom = 11;
constexpr int kFillerFrom66 = 66;
constexpr int kMinIdeas = 12;
constexpr int kSmallLevel = 8;
// Least moves beyond one per vehicle: the first is for level 66, the second for levels 56 to 65.
constexpr int kTopExtra = 15;
constexpr int kLastRoundExtra = 6;
constexpr double kRandomRatio = 5.0;
constexpr int kPedestrianLevels = 8;
// Limit on the positions mapped per level; a level that exceeds it is reported, not passed.
constexpr std::uint64_t kMapStates = 3'000'000;

bool isChallenge(int index) {
  return index >= kFirstChallenge;
}
// Regular level number (1-66) or challenge number (1-10).
int numberOf(int index) {
  return isChallenge(index) ? index - kFirstChallenge + 1 : index + 1;
}
// Where a player meets the level: challenge c right after level 10c, the
// last four after level 66.
int playOrder(int index) {
  // Doubling leaves odd places free between regular levels: level 10 is at 20, challenge 1 at 21
  // and level 11 at 22. Challenges 7 to 10 take 139 to 142, beyond level 66 at 132, so no two
  // levels tie.
  if (!isChallenge(index)) return 2 * (index + 1);
  const int c = numberOf(index);
  return c <= 6 ? 2 * 10 * c + 1 : 2 * 66 + c;
}

int popcount(IdeaSet s) {
  return std::popcount(static_cast<unsigned>(s));
}

// Finds the representative of a set and shortens the path on the way by pointing nodes at their
// grandparents, so it changes the parent list even when only asked a question.
int findRoot(std::vector<int>& parent, int i) {
  while (parent[i] != i) i = parent[i] = parent[parent[i]];
  return i;
}

// Runs on several threads at once, so it may write only to its own row.
void measure(AuditRow& r, const AuditOptions& options) {
  r.essence = level_model::EssenceOf(r.level);
  const level_model::Solution full = level_model::Solve(r.level);
  // An unsolved level gets -1, which also makes its extra negative, so the curve check reports it
  // there as needing no repositioning move.
  r.minMoves = full.status == level_model::SolveStatus::Solved ? full.minMoves : -1;
  r.vehicles = static_cast<int>(r.level.vehicles.size());
  r.extra = r.minMoves - r.vehicles;
  r.ideas = level_model::FindIdeas(r.level, full.moves);
  // Solves a copy without pedestrians, to show later whether they make the solution longer.
  if (!r.level.pedestrians.empty()) {
    GridLevel open = r.level;
    open.pedestrians.clear();
    r.withoutPedestrians = level_model::Solve(open).minMoves;
  }
  // Challenges are played at random only when the whole set is. With randomFrom at 56, levels 56
  // to 66 are played and no challenge is.
  const bool played = isChallenge(r.level.index) ? options.randomFrom <= 1
                                                 : numberOf(r.level.index) >= options.randomFrom;
  if (options.random && played && r.minMoves > 0)
    r.randomRatio = level_model::PlayRandomly(r.level).meanMoves / r.minMoves;
}

// Files problems under one point, or under another through failAt. It appends to the shared list
// without a lock, so it must not be used inside a threaded loop.
struct Checker {
  Audit& audit;
  int point;
  void fail(const AuditRow& r, const std::string& what) {
    audit.problems.push_back({point, "level " + LevelName(r.level.index) + ": " + what});
  }
  void fail(const std::string& what) { audit.problems.push_back({point, what}); }
  void failAt(int other, const AuditRow& r, const std::string& what) {
    audit.problems.push_back({other, "level " + LevelName(r.level.index) + ": " + what});
  }
};

void checkDistinct(Audit& audit, const AuditOptions& options) {
  std::vector<AuditRow>& rows = audit.rows;
  const int n = static_cast<int>(rows.size());
  std::vector<int> parent(n);
  std::iota(parent.begin(), parent.end(), 0);
  std::vector<std::vector<int>> copies(n);
  ForEachIndex(static_cast<std::size_t>(n), options.threads, [&](std::size_t b) {
    // In teaching levels the vehicles simply leave, so one solution would fit another. They are
    // not compared, yet each still counts as a distinct puzzle.
    if (!isChallenge(rows[b].level.index) && rows[b].level.index < kTeachingLevels) return;
    // Both orders of a pair are tried, since a solution may transfer one way and not the other.
    for (int a = 0; a < n; ++a) {
      if (a == static_cast<int>(b)) continue;
      if (!isChallenge(rows[a].level.index) && rows[a].level.index < kTeachingLevels) continue;
      if (level_model::SolutionTransfers(rows[a].essence, rows[b].essence, options.maxSkip))
        copies[b].push_back(a);
    }
  });
  Checker c{audit, 1};
  for (int b = 0; b < n; ++b) {
    for (int a : copies[b]) {
      // One transfer in either direction joins two levels, and joins chain: if A solves B and B
      // solves C, the three count as one puzzle.
      parent[findRoot(parent, a)] = findRoot(parent, b);
      // Rows are in play order, so the first match kept is the earliest one a player meets.
      if (rows[b].sameAs < 0) rows[b].sameAs = rows[a].level.index;
      c.fail(rows[b], "a solution of level " + LevelName(rows[a].level.index) + " solves it");
    }
  }
  for (int i = 0; i < n; ++i) audit.distinctPuzzles += findRoot(parent, i) == i;
}

void checkFillerAndIdeas(Audit& audit) {
  Checker c{audit, 3};
  int filler = 0, vehicles = 0;
  IdeaSet seen = 0;
  for (AuditRow& r : audit.rows) {
    const int number = numberOf(r.level.index);
    if (!isChallenge(r.level.index) && number >= kFillerFrom && number <= kFillerFrom66) {
      filler += static_cast<int>(r.essence.filler.size());
      vehicles += r.vehicles;
    }
    // Ideas already seen are masked out: 0110 after 0010 leaves 0100, one new idea. Challenges add
    // to the seen set too, so the rows must stay in play order.
    r.fresh = r.ideas & ~seen;
    seen |= r.ideas;
    if (popcount(r.fresh) > 1)
      c.fail(r, "brings in " + level_model::IdeaList(r.fresh) + " at once");
    if (r.fresh && r.vehicles > kSmallLevel)
      c.fail(r, "brings in " + level_model::IdeaList(r.fresh) + " with " +
                    std::to_string(r.vehicles) + " vehicles");
  }
  audit.ideas = seen;
  // Multiplying avoids rounding: of 100 vehicles, 25 fillers pass and 26 fail.
  if (4 * filler > vehicles)
    Checker{audit, 2}.fail("levels 11-66: " + std::to_string(filler) + " of " +
                           std::to_string(vehicles) + " vehicles are filler");
  if (popcount(seen) < kMinIdeas)
    c.fail("only " + std::to_string(popcount(seen)) + " ideas: " + level_model::IdeaList(seen));
}

// Gives null when the level is not among the audited ones; callers then skip the comparison, so a
// partial set can be audited.
const AuditRow* regularRow(const Audit& audit, int level) {
  for (const AuditRow& r : audit.rows)
    if (!isChallenge(r.level.index) && r.level.index == level - 1) return &r;
  return nullptr;
}

void checkCurve(Audit& audit) {
  Checker c{audit, 4};
  for (int level = kFirstRepositioningLevel; level <= 66; ++level) {
    const AuditRow* r = regularRow(audit, level);
    const AuditRow* before = regularRow(audit, level - 1);
    if (!r || !before) continue;
    if (r->extra < 1) c.fail(*r, "no repositioning move needed");
    // True for levels 12, 23, 34, 45 and 56, each right after a boss. Both figures must drop
    // there; elsewhere neither may fall, though they may stay equal. Level 4 is not compared with
    // the teaching level before it.
    if ((level - 1) % kRound == 0) {
      if (r->minMoves >= before->minMoves || r->extra >= before->extra)
        c.fail(*r, "no dip after the boss");
    } else if (level > kTeachingLevels + 1 &&
               (r->minMoves < before->minMoves || r->extra < before->extra)) {
      c.fail(*r, "easier than the level before it in its round");
    }
  }
  const AuditRow* top = regularRow(audit, 66);
  if (top && top->extra < kTopExtra)
    c.failAt(5, *top, std::to_string(top->extra) + " moves beyond one per vehicle");
  for (int level = 56; level <= 66; ++level) {
    const AuditRow* r = regularRow(audit, level);
    if (!r) continue;
    if (level < 66 && r->extra < kLastRoundExtra)
      c.failAt(5, *r, std::to_string(r->extra) + " moves beyond one per vehicle");
    if (r->randomRatio > 0 && r->randomRatio < kRandomRatio)
      c.failAt(5, *r, "a random player needs only " + std::to_string(r->randomRatio) + "x");
  }
}

void checkPositions(Audit& audit, const AuditOptions& options) {
  // One list per row keeps the threads apart, and joining them in row order makes the report the
  // same for any thread count.
  std::vector<std::vector<AuditProblem>> found(audit.rows.size());
  ForEachIndex(audit.rows.size(), options.threads, [&](std::size_t i) {
    const AuditRow& r = audit.rows[i];
    auto fail = [&](int point, const std::string& what) {
      found[i].push_back({point, "level " + LevelName(r.level.index) + ": " + what});
    };
    const level_model::SpaceFigures f = level_model::MapStateSpace(r.level, {kMapStates});
    // Later branches rely on a complete map, so only the first problem found here is reported.
    // Challenge 3, for example, needs at least 5 repositioning moves.
    if (!f.complete) {
      fail(5, "more than " + std::to_string(kMapStates) + " positions, dead ends unchecked");
    } else if (f.deadEnds > 0) {
      fail(5, std::to_string(f.deadEnds) + " dead-end positions");
    } else if (isChallenge(r.level.index) && f.startRepositioning < 2 + numberOf(r.level.index)) {
      fail(6, "only " + std::to_string(f.startRepositioning) + " repositioning moves");
    }
    // Searches for a win in one move less than the stated minimum, with timed crossings allowed. A
    // minimum of 1 leaves nothing shorter to look for.
    if (!r.level.pedestrians.empty() && r.minMoves > 1) {
      const level_model::Solution timed =
          level_model::Solve(r.level, {level_model::SolveOptions{}.maxStates, r.minMoves - 1,
                                       level_model::PedestrianRule::TimedCrossing});
      // Giving up is the wanted result, but only at the move limit. Running out of states proves
      // nothing, so it counts as a problem as well.
      if (timed.status != level_model::SolveStatus::GaveUp ||
          timed.statesExplored >= level_model::SolveOptions{}.maxStates)
        fail(5, "shorter by timing a crossing");
    }
  });
  for (const auto& list : found)
    audit.problems.insert(audit.problems.end(), list.begin(), list.end());
}

void checkChallengesAndPedestrians(Audit& audit) {
  Checker c{audit, 6};
  std::vector<std::pair<int, IdeaSet>> challengeIdeas;
  int pedestrianLevels = 0;
  for (const AuditRow& r : audit.rows) {
    // Counted before challenges are told apart, so both kinds of level add to the total.
    // Pedestrians that leave the minimum unchanged do not count.
    if (r.withoutPedestrians >= 0 && r.withoutPedestrians < r.minMoves) ++pedestrianLevels;
    if (!isChallenge(r.level.index)) continue;
    for (const auto& [other, ideas] : challengeIdeas)
      if (!level_model::DifferentIdeas(r.ideas, ideas))
        c.fail(r, "no idea of its own beside challenge " + LevelName(other) + " (" +
                      level_model::IdeaList(r.ideas) + "; " + level_model::IdeaList(ideas) + ")");
    // Added after the comparison, so a challenge meets only earlier ones and each pair is judged
    // once.
    challengeIdeas.emplace_back(r.level.index, r.ideas);
  }
  if (pedestrianLevels < kPedestrianLevels)
    Checker{audit, 7}.fail("pedestrians change the solution on only " +
                           std::to_string(pedestrianLevels) + " levels");
}

}  // namespace

std::string LevelName(int index) {
  return isChallenge(index) ? "C" + std::to_string(numberOf(index)) : std::to_string(index + 1);
}

Audit AuditLevels(const std::vector<GridLevel>& levels, const AuditOptions& options) {
  Audit audit;
  for (const GridLevel& l : levels) {
    AuditRow row;
    row.level = l;
    audit.rows.push_back(std::move(row));
  }
  std::sort(audit.rows.begin(), audit.rows.end(), [](const AuditRow& a, const AuditRow& b) {
    return playOrder(a.level.index) < playOrder(b.level.index);
  });
  ForEachIndex(audit.rows.size(), options.threads,
               [&](std::size_t i) { measure(audit.rows[i], options); });
  checkDistinct(audit, options);
  checkFillerAndIdeas(audit);
  checkCurve(audit);
  checkPositions(audit, options);
  checkChallengesAndPedestrians(audit);
  return audit;
}

}  // namespace levelgen
