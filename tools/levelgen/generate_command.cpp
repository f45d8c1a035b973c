/*
 * Makes one level from command line options and writes it as JSON. The options are first gathered
 * into a Request, so a malformed command ends with the usage code before any search, while a
 * search that fails ends with the rejected code. The JSON goes to `out` or to a file and the
 * closing summary to `err`, which keeps piped output parseable. The index and the boss budget are
 * no part of the generator's target and are set on the finished level.
 */
#include <fstream>

#include "level_model/generator.h"
#include "level_model/level_json.h"
#include "levelgen/arguments.h"
#include "levelgen/commands.h"

namespace levelgen {

using level_model::ClosedExit;
using level_model::Generated;
using level_model::GenerateLevel;
using level_model::GeneratorOptions;
using level_model::GeneratorTarget;
using level_model::LevelToJson;
using level_model::ParseDirection;

namespace {

// "+X:3,-Z:0": the closed openings of the lot's edge.
std::optional<std::vector<ClosedExit>> parseClosedExits(const std::string& text) {
  std::vector<ClosedExit> exits;
  // No text means no closed openings, which is a valid empty list; nullopt is kept for malformed
  // text.
  if (text.empty()) return exits;
  size_t start = 0;
  for (;;) {
    // Each pass takes the text up to the next comma, or the rest when there is none. A trailing
    // comma, as in "+X:3,", leaves an empty last item without a colon, and the whole text is
    // refused.
    size_t comma = text.find(',', start);
    std::string item = text.substr(start, comma == std::string::npos ? comma : comma - start);
    size_t colon = item.find(':');
    if (colon == std::string::npos) return std::nullopt;
    auto side = ParseDirection(item.substr(0, colon));
    auto lane = ParseIntList(item.substr(colon + 1));
    if (!side || !lane || lane->size() != 1) return std::nullopt;
    exits.push_back({*side, lane->front()});
    if (comma == std::string::npos) return exits;
    start = comma + 1;
  }
}

struct Request {
  GeneratorTarget target;
  std::uint64_t seed = 1;
  GeneratorOptions options;
  int index = -1;
  // Moves above the minimum a boss level's budget allows; -1: not a boss level.
  int bossSlack = -1;
  std::string outFile;
};

std::optional<Request> readRequest(const Arguments& a, std::string& error) {
  Request r;
  // Checked first, so that the default 0 given below for --moves and --vehicles, which is outside
  // their range, never comes into use.
  for (const char* required : {"--moves", "--vehicles", "--size"}) {
    if (!a.has(required)) {
      error = std::string(required) + " is required";
      return std::nullopt;
    }
  }
  auto size = ParseSize(a.text("--size"));
  if (!size) {
    error = "--size needs WxH, for example 7x9, not \"" + a.text("--size") + "\"";
    return std::nullopt;
  }
  r.target.width = size->first;
  r.target.height = size->second;
  // Every upper bound passed to `integer` here fits an int, so the casts further down lose
  // nothing.
  auto seed = a.unsignedInteger("--seed", 1, error);
  auto moves = a.integer("--moves", 1, 1000, 0, error);
  auto vehicles = a.integer("--vehicles", 1, 1000, 0, error);
  auto barriers = a.integer("--barriers", 0, 1000, 0, error);
  auto pedestrians = a.integer("--pedestrians", 0, 1000, 0, error);
  auto carOutLength = a.integer("--car-out-length", 1, 1000, r.target.carOutLength, error);
  auto index = a.integer("--index", -1, 1000000, -1, error);
  // The default -1 lies below the lowest value accepted, so it can only mean that --boss is
  // absent. --boss 0 does make a boss level, with a budget of exactly the minimum.
  auto slack = a.integer("--boss", 0, 1000, -1, error);
  auto iterations = a.integer("--max-iterations", 1, 100000000, r.options.maxIterations, error);
  if (!seed || !moves || !vehicles || !barriers || !pedestrians || !carOutLength || !index ||
      !slack || !iterations) {
    return std::nullopt;
  }
  r.seed = *seed;
  r.target.minMoves = static_cast<int>(*moves);
  r.target.vehicles = static_cast<int>(*vehicles);
  r.target.barriers = static_cast<int>(*barriers);
  r.target.pedestrians = static_cast<int>(*pedestrians);
  r.target.carOut = a.flag("--car-out");
  r.target.carOutLength = static_cast<int>(*carOutLength);
  r.index = static_cast<int>(*index);
  r.bossSlack = static_cast<int>(*slack);
  r.options.maxIterations = static_cast<int>(*iterations);
  // Without the option the target keeps its own lengths.
  if (a.has("--lengths")) {
    auto lengths = ParseIntList(a.text("--lengths"));
    if (!lengths) {
      error = "--lengths needs lengths in cells, for example 2,2,3";
      return std::nullopt;
    }
    r.target.lengths = *lengths;
  }
  auto exits = parseClosedExits(a.text("--closed"));
  if (!exits) {
    error = "--closed needs SIDE:LANE items, for example +X:3,-Z:0";
    return std::nullopt;
  }
  r.target.closedExits = *exits;
  r.outFile = a.text("--out");
  return r;
}

bool writeText(const std::string& file, const std::string& text) {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out << text;
  // Output is buffered, so a full disk may show only on closing; the stream is tested after that.
  out.close();
  return static_cast<bool>(out);
}

}  // namespace

int GenerateCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  std::string error;
  auto a = Arguments::parse(
      args,
      {"--seed", "--moves", "--vehicles", "--size", "--barriers", "--pedestrians", "--lengths",
       "--car-out-length", "--closed", "--index", "--boss", "--max-iterations", "--out"},
      {"--car-out"}, error);
  std::optional<Request> r = a ? readRequest(*a, error) : std::nullopt;
  // A stray file argument leaves `error` empty, and the message below then falls back to its own
  // text.
  if (!r || !a->positional().empty()) {
    err << "levelgen generate: " << (error.empty() ? "takes no file argument" : error) << "\n";
    return kExitUsage;
  }
  Generated g = GenerateLevel(r->target, r->seed, r->options);
  if (!g.ok) {
    err << "levelgen generate: " << g.problem << "\n";
    return kExitRejected;
  }
  g.level.index = r->index;
  // The budget can be set only now, as it builds on the minimum the solver found: minimum 12 with
  // --boss 3 allows 15 moves.
  if (r->bossSlack >= 0) {
    g.level.isBossLevel = true;
    g.level.totalMoves = g.solution.minMoves + r->bossSlack;
  }
  std::string json = LevelToJson(g.level);
  if (r->outFile.empty()) {
    out << json;
  } else if (!writeText(r->outFile, json)) {
    err << "levelgen generate: cannot write " << r->outFile << "\n";
    return kExitUsage;
  }
  err << "minimum moves " << g.solution.minMoves << ", " << g.solution.statesExplored << " states, "
      << g.iterations << " candidates\n";
  return kExitOk;
}

}  // namespace levelgen
