/*
 * Turns a level or a generator target into JSON text and back, with one set of member names shared
 * by both directions. Writing builds an ordered JSON value from small helpers and prints it with
 * an indent of two. Reading parses the text, then walks it with one Reader per call, which checks
 * types and remembers the first problem under a path such as level.vehicles[2].facing. The read
 * functions hand back placeholder values after a problem rather than throwing, so a result counts
 * only once the Reader's error has been found empty at the end. LevelFromJson and TargetFromJson
 * make that last check and drop the half-filled object if it fails.
 */
#include "level_model/level_json.h"

#include <climits>
#include <initializer_list>
#include <nlohmann/json.hpp>

#include "platform/json_text.h"

namespace level_model {

namespace {

using Json = nlohmann::ordered_json;

constexpr const char* kFormatName = "zazurir-grid-level";
// Written to each level and compared for equality on reading. Raising it makes files that state
// the old number fail to load, while a file without the member is taken to have the current one.
constexpr int kFormatVersion = 1;

// Member names of the file.
constexpr const char* kFormat = "format";
constexpr const char* kVersion = "version";
constexpr const char* kIndex = "index";
constexpr const char* kIsBossLevel = "isBossLevel";
constexpr const char* kTotalMoves = "totalMoves";
constexpr const char* kWidth = "width";
constexpr const char* kHeight = "height";
constexpr const char* kCarOutVehicle = "carOutVehicle";
// In a level this names a list of vehicles, in a target the number of them; barriers and
// pedestrians are shared in the same way. Renaming one of these constants therefore changes both
// formats.
constexpr const char* kVehicles = "vehicles";
constexpr const char* kBarriers = "barriers";
constexpr const char* kPedestrians = "pedestrians";
constexpr const char* kClosedExits = "closedExits";
constexpr const char* kGeneratedFrom = "generatedFrom";
constexpr const char* kCol = "col";
constexpr const char* kRow = "row";
constexpr const char* kLength = "length";
constexpr const char* kFacing = "facing";
constexpr const char* kRoute = "route";
constexpr const char* kSide = "side";
constexpr const char* kLane = "lane";
constexpr const char* kSeed = "seed";
constexpr const char* kTarget = "target";
constexpr const char* kMinMoves = "minMoves";
constexpr const char* kCarOut = "carOut";
constexpr const char* kLengths = "lengths";
constexpr const char* kCarOutLength = "carOutLength";
constexpr const char* kMinChain = "minChain";
constexpr const char* kCore = "core";
constexpr const char* kCoreAt = "coreAt";

Json cellJson(Cell c) {
  return Json{{kCol, c.col}, {kRow, c.row}};
}

Json exitsJson(const std::vector<ClosedExit>& exits) {
  // Json::array() matters for an empty list: a default Json is null and would be written as null,
  // which Reader::array refuses as "not a list" when the file is read back.
  Json list = Json::array();
  for (const ClosedExit& e : exits) {
    list.push_back(Json{{kSide, std::string(DirectionName(e.side))}, {kLane, e.lane}});
  }
  return list;
}

// The order of the pairs here is the order in the file, as ordered_json keeps insertion order. A
// new member must also be added to the allowed names in readTarget, or files written here are
// refused on reading.
Json targetJson(const GeneratorTarget& t) {
  Json j{{kWidth, t.width},
         {kHeight, t.height},
         {kVehicles, t.vehicles},
         {kMinMoves, t.minMoves},
         {kBarriers, t.barriers},
         {kPedestrians, t.pedestrians},
         {kCarOut, t.carOut},
         {kLengths, t.lengths},
         {kCarOutLength, t.carOutLength},
         {kClosedExits, exitsJson(t.closedExits)},
         {kMinChain, t.minChain}};
  // Only a target with a core has the core's members.
  if (!t.core.empty()) {
    j[kCore] = t.core;
    // With an empty core the position is dropped too, so it comes back as the default of
    // GeneratorTarget.
    j[kCoreAt] = cellJson(t.coreAt);
  }
  return j;
}

// Appends the pieces to the members already in `j`, which is taken by value and returned, so they
// follow the header members in the file.
Json piecesJson(const GridLevel& level, Json j) {
  Json vehicles = Json::array();
  for (const Vehicle& v : level.vehicles) {
    vehicles.push_back(Json{{kCol, v.cell.col},
                            {kRow, v.cell.row},
                            {kLength, v.length},
                            {kFacing, std::string(DirectionName(v.facing))}});
  }
  Json barriers = Json::array();
  for (Cell c : level.barriers) barriers.push_back(cellJson(c));
  Json pedestrians = Json::array();
  for (const Pedestrian& p : level.pedestrians) {
    Json route = Json::array();
    for (Cell c : p.route) route.push_back(cellJson(c));
    pedestrians.push_back(Json{{kRoute, route}});
  }
  j[kVehicles] = vehicles;
  j[kBarriers] = barriers;
  j[kPedestrians] = pedestrians;
  j[kClosedExits] = exitsJson(level.closedExits);
  return j;
}

// Reads members with their types checked; keeps the first problem met.
class Reader {
 public:
  std::string error;

  // Later problems are dropped, so callers may go on reading after a failure without hiding its
  // cause. The stored text looks like "level.width: not a whole number".
  void fail(const std::string& path, const std::string& what) {
    if (error.empty()) error = path + ": " + what;
  }

  // Checks that `j` is an object and has no members outside `allowed`; missing ones are left to
  // the calls that read them. The result is false after an earlier problem elsewhere too, since it
  // reports the state of the whole Reader and not just of this object.
  bool object(const Json& j, const std::string& path, std::initializer_list<const char*> allowed) {
    if (!j.is_object()) {
      fail(path, "not an object");
      return false;
    }
    for (const auto& item : j.items()) {
      bool known = false;
      for (const char* name : allowed) known = known || item.key() == name;
      if (!known) fail(path, "unknown member " + platform::QuotedForMessage(item.key()));
    }
    return error.empty();
  }

  // A missing member gives `fallback` and is a problem only when `required`; a member of the wrong
  // type is a problem either way.
  int integer(const Json& j, const char* key, const std::string& path, int fallback,
              bool required = false) {
    const Json* m = member(j, key, path, required);
    if (!m) return fallback;
    // Compared as long long before it is narrowed, so 3000000000 is reported and not cut down to
    // an int. A number written as 2.0 is a floating-point value to the JSON library and is refused
    // as well.
    if (!m->is_number_integer() || m->get<long long>() < INT_MIN || m->get<long long>() > INT_MAX) {
      fail(path + "." + key, "not a whole number");
      return fallback;
    }
    return m->get<int>();
  }

  std::uint64_t unsignedInteger(const Json& j, const char* key, const std::string& path) {
    const Json* m = member(j, key, path, true);
    if (!m) return 0;
    // The parser stores a whole number without a minus sign as unsigned, so the full 64-bit range
    // is accepted while -1 and 1.5 are refused.
    if (!m->is_number_unsigned()) {
      fail(path + "." + key, "not a whole number of at least 0");
      return 0;
    }
    return m->get<std::uint64_t>();
  }

  bool boolean(const Json& j, const char* key, const std::string& path, bool fallback) {
    const Json* m = member(j, key, path, false);
    if (!m) return fallback;
    if (!m->is_boolean()) {
      fail(path + "." + key, "not true or false");
      return fallback;
    }
    return m->get<bool>();
  }

  std::string text(const Json& j, const char* key, const std::string& path) {
    const Json* m = member(j, key, path, true);
    if (!m) return {};
    if (!m->is_string()) {
      fail(path + "." + key, "not a text");
      return {};
    }
    return m->get<std::string>();
  }

  Direction direction(const Json& j, const char* key, const std::string& path) {
    std::string name = text(j, key, path);
    // Stops here after any problem, because `name` may then be the empty placeholder from text()
    // and not something the file says.
    if (!error.empty()) return Direction::PositiveX;
    auto d = ParseDirection(name);
    if (!d)
      fail(path + "." + key, platform::QuotedForMessage(name) + " is not one of +X, -X, +Z, -Z");
    return d.value_or(Direction::PositiveX);
  }

  // Null means either missing or not a list; only the second, or a missing required list, sets the
  // error. Callers test the pointer in their loop condition, so an optional list that is absent
  // reads as empty.
  const Json* array(const Json& j, const char* key, const std::string& path, bool required) {
    const Json* m = member(j, key, path, required);
    if (m && !m->is_array()) {
      fail(path + "." + key, "not a list");
      return nullptr;
    }
    return m;
  }

  Cell cell(const Json& j, const std::string& path) {
    if (!object(j, path, {kCol, kRow})) return {};
    // Values in braces are evaluated left to right, so a problem with the column is the one
    // reported when both are bad.
    return {integer(j, kCol, path, 0, true), integer(j, kRow, path, 0, true)};
  }

 private:
  const Json* member(const Json& j, const char* key, const std::string& path, bool required) {
    auto it = j.find(key);
    if (it == j.end()) {
      if (required) fail(path, std::string("missing \"") + key + "\"");
      return nullptr;
    }
    return &*it;
  }
};

// Builds the path of a list element, for example level.pedestrians[0].route[1] when the calls are
// nested.
std::string at(const std::string& path, const char* key, size_t i) {
  return path + "." + key + "[" + std::to_string(i) + "]";
}

std::vector<ClosedExit> readExits(Reader& r, const Json& j, const std::string& path) {
  std::vector<ClosedExit> exits;
  const Json* list = r.array(j, kClosedExits, path, false);
  // Ends at the first problem, and does not start if the Reader already has one. An entry with a
  // bad side or lane is still appended with placeholders, which does no harm as the caller
  // discards the whole result.
  for (size_t i = 0; list && i < list->size() && r.error.empty(); ++i) {
    std::string p = at(path, kClosedExits, i);
    if (!r.object((*list)[i], p, {kSide, kLane})) break;
    exits.push_back({r.direction((*list)[i], kSide, p), r.integer((*list)[i], kLane, p, 0, true)});
  }
  return exits;
}

void readCore(Reader& r, const Json& j, const std::string& path, GeneratorTarget& t) {
  const Json* rows = r.array(j, kCore, path, false);
  for (size_t i = 0; rows && i < rows->size(); ++i) {
    if (!(*rows)[i].is_string()) {
      r.fail(at(path, kCore, i), "not a string");
      return;
    }
    t.core.push_back((*rows)[i].get<std::string>());
  }
  auto cell = j.find(kCoreAt);
  // The position is optional even when rows are given; without it `t.coreAt` keeps its default.
  if (cell == j.end()) return;
  const std::string p = path + "." + kCoreAt;
  if (!r.object(*cell, p, {kCol, kRow})) return;
  t.coreAt = {r.integer(*cell, kCol, p, 0, true), r.integer(*cell, kRow, p, 0, true)};
}

GeneratorTarget readTarget(Reader& r, const Json& j, const std::string& path) {
  GeneratorTarget t;
  if (!r.object(j, path,
                {kWidth, kHeight, kVehicles, kMinMoves, kBarriers, kPedestrians, kCarOut, kLengths,
                 kCarOutLength, kClosedExits, kMinChain, kCore, kCoreAt})) {
    return t;
  }
  // The current value of each field is passed as the fallback, so a target may name only what
  // differs from the defaults of GeneratorTarget.
  t.width = r.integer(j, kWidth, path, t.width);
  t.height = r.integer(j, kHeight, path, t.height);
  t.vehicles = r.integer(j, kVehicles, path, t.vehicles);
  t.minMoves = r.integer(j, kMinMoves, path, t.minMoves);
  t.barriers = r.integer(j, kBarriers, path, t.barriers);
  t.pedestrians = r.integer(j, kPedestrians, path, t.pedestrians);
  t.carOut = r.boolean(j, kCarOut, path, t.carOut);
  t.carOutLength = r.integer(j, kCarOutLength, path, t.carOutLength);
  t.minChain = r.integer(j, kMinChain, path, t.minChain);
  if (const Json* lengths = r.array(j, kLengths, path, false)) {
    // A list in the file replaces the default lengths and does not add to them; without the member
    // the defaults stay.
    t.lengths.clear();
    for (size_t i = 0; i < lengths->size(); ++i) {
      if (!(*lengths)[i].is_number_integer()) {
        r.fail(at(path, kLengths, i), "not a whole number");
        break;
      }
      t.lengths.push_back((*lengths)[i].get<int>());
    }
  }
  t.closedExits = readExits(r, j, path);
  readCore(r, j, path, t);
  return t;
}

void readVehicles(Reader& r, const Json& j, GridLevel& level) {
  // The member is required but may be an empty list. Values are checked for type only, so a length
  // of 0 or a cell off the lot gets through here.
  const Json* list = r.array(j, kVehicles, "level", true);
  for (size_t i = 0; list && i < list->size() && r.error.empty(); ++i) {
    const Json& v = (*list)[i];
    std::string p = at("level", kVehicles, i);
    if (!r.object(v, p, {kCol, kRow, kLength, kFacing})) break;
    Vehicle vehicle;
    vehicle.cell = {r.integer(v, kCol, p, 0, true), r.integer(v, kRow, p, 0, true)};
    vehicle.length = r.integer(v, kLength, p, 0, true);
    vehicle.facing = r.direction(v, kFacing, p);
    level.vehicles.push_back(vehicle);
  }
}

void readBarriers(Reader& r, const Json& j, GridLevel& level) {
  const Json* list = r.array(j, kBarriers, "level", false);
  for (size_t i = 0; list && i < list->size() && r.error.empty(); ++i) {
    level.barriers.push_back(r.cell((*list)[i], at("level", kBarriers, i)));
  }
}

void readPedestrians(Reader& r, const Json& j, GridLevel& level) {
  const Json* list = r.array(j, kPedestrians, "level", false);
  for (size_t i = 0; list && i < list->size() && r.error.empty(); ++i) {
    std::string p = at("level", kPedestrians, i);
    if (!r.object((*list)[i], p, {kRoute})) break;
    Pedestrian pedestrian;
    const Json* route = r.array((*list)[i], kRoute, p, true);
    // The route itself must be present, though an empty one is accepted.
    for (size_t k = 0; route && k < route->size() && r.error.empty(); ++k) {
      pedestrian.route.push_back(r.cell((*route)[k], at(p, kRoute, k)));
    }
    level.pedestrians.push_back(pedestrian);
  }
}

void readProvenance(Reader& r, const Json& j, GridLevel& level) {
  auto it = j.find(kGeneratedFrom);
  // Without this member `level.generatedFrom` stays unset, and LevelToJson then leaves it out
  // again. When it is present, both seed and target are needed.
  if (it == j.end()) return;
  std::string path = std::string("level.") + kGeneratedFrom;
  if (!r.object(*it, path, {kSeed, kTarget})) return;
  Provenance from;
  from.seed = r.unsignedInteger(*it, kSeed, path);
  if (auto target = it->find(kTarget); target != it->end()) {
    from.target = readTarget(r, *target, path + "." + kTarget);
  } else {
    r.fail(path, std::string("missing \"") + kTarget + "\"");
  }
  level.generatedFrom = from;
}

void readHeader(Reader& r, const Json& j) {
  // The name is checked only when given. If it is not a text, text() has already recorded that, so
  // the mismatch reported below does not replace it.
  if (j.contains(kFormat) && r.text(j, kFormat, "level") != kFormatName) {
    r.fail(std::string("level.") + kFormat, std::string("is not \"") + kFormatName + "\"");
  }
  if (r.integer(j, kVersion, "level", kFormatVersion) != kFormatVersion) {
    r.fail(std::string("level.") + kVersion, "is not " + std::to_string(kFormatVersion));
  }
}

std::optional<Json> parse(std::string_view text, std::string& error) {
  std::string why;
  std::optional<Json> j = platform::ParseOrderedJson(text, &why);
  if (!j) error = "not valid JSON: " + why;
  return j;
}

}  // namespace

std::string LevelToJson(const GridLevel& level) {
  Json j{{kFormat, kFormatName},          {kVersion, kFormatVersion},
         {kIndex, level.index},           {kIsBossLevel, level.isBossLevel},
         {kTotalMoves, level.totalMoves}, {kWidth, level.width},
         {kHeight, level.height},         {kCarOutVehicle, level.carOutVehicle}};
  // The pieces go in after the header and before the provenance; moving this call would change the
  // member order of every written level.
  j = piecesJson(level, j);
  if (level.generatedFrom) {
    j[kGeneratedFrom] = Json{{kSeed, level.generatedFrom->seed},
                             {kTarget, targetJson(level.generatedFrom->target)}};
  }
  return j.dump(2) + "\n";
}

// `error` is written only on failure, so the returned optional and not the string tells whether
// reading worked.
std::optional<GridLevel> LevelFromJson(std::string_view text, std::string& error) {
  std::optional<Json> j = parse(text, error);
  if (!j) return std::nullopt;
  Reader r;
  GridLevel level;
  if (r.object(
          *j, "level",
          {kFormat, kVersion, kIndex, kIsBossLevel, kTotalMoves, kWidth, kHeight, kCarOutVehicle,
           kVehicles, kBarriers, kPedestrians, kClosedExits, kGeneratedFrom})) {
    readHeader(r, *j);
    // The values given here stand in for missing optional members, whatever GridLevel itself
    // starts with; only width, height and vehicles fail when absent.
    level.index = r.integer(*j, kIndex, "level", -1);
    level.isBossLevel = r.boolean(*j, kIsBossLevel, "level", false);
    level.totalMoves = r.integer(*j, kTotalMoves, "level", 0);
    level.width = r.integer(*j, kWidth, "level", 0, true);
    level.height = r.integer(*j, kHeight, "level", 0, true);
    level.carOutVehicle = r.integer(*j, kCarOutVehicle, "level", -1);
    readVehicles(r, *j, level);
    readBarriers(r, *j, level);
    readPedestrians(r, *j, level);
    level.closedExits = readExits(r, *j, "level");
    readProvenance(r, *j, level);
  }
  if (!r.error.empty()) {
    error = r.error;
    return std::nullopt;
  }
  return level;
}

std::string TargetToJson(const GeneratorTarget& target) {
  return targetJson(target).dump(2) + "\n";
}

// No member is required, so the text {} yields a target made wholly of defaults. A text that is
// valid JSON but not an object is refused by readTarget.
std::optional<GeneratorTarget> TargetFromJson(std::string_view text, std::string& error) {
  std::optional<Json> j = parse(text, error);
  if (!j) return std::nullopt;
  Reader r;
  GeneratorTarget t = readTarget(r, *j, "target");
  if (!r.error.empty()) {
    error = r.error;
    return std::nullopt;
  }
  return t;
}

}  // namespace level_model
