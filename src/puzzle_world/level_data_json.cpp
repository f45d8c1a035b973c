/*
 * Turns a LevelData into JSON text and back. Writing goes field by field in stored order and keeps
 * floats short. Reading parses the text, lets a Reader fetch each field with its type and range
 * checked, and then compares the lengths of arrays that belong together. The Reader keeps the
 * first failure with the path of its field, and the caller's level is replaced only when
 * everything has passed.
 */
#include "puzzle_world/level_data_json.h"

#include <charconv>
#include <cstdlib>
#include <limits>
#include <nlohmann/json.hpp>

#include "platform/json_text.h"

namespace {

// Largest coordinate of a position (metres), angle (degrees) or scale: far
// beyond any lot (about 30 m across) and any turn, and well inside what the
// physics and a float take.
constexpr double kMaxCoordinate = 10000;

using Json = nlohmann::ordered_json;

// A float written through double keeps its float digits (2.5, 0.1), not the
// double expansion of the float (0.10000000149011612).
double exactDouble(float value) {
  char buffer[32];
  // Without a precision, to_chars gives the shortest digits that read back as the same float,
  // which is well under 32 characters. One byte is held back for the terminator that strtod needs.
  auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer - 1, value);
  *end = '\0';
  return std::strtod(buffer, nullptr);
}

Json vec3ToJson(platform::Vec3 v) {
  return Json::array({exactDouble(v.x), exactDouble(v.y), exactDouble(v.z)});
}

Json vec3ListToJson(const std::vector<platform::Vec3>& list) {
  // Begun as an array, so that an empty list is written as [] and not as null, which the reader
  // would refuse.
  Json out = Json::array();
  for (auto v : list) out.push_back(vec3ToJson(v));
  return out;
}

// The count is written as stored, not taken from the lists. If they disagree, the text is still
// produced but readRoute will refuse it.
Json waypointInfoToJson(const WaypointInfo& route) {
  Json out = Json::object();
  out["waypointsCount"] = route.waypointsCount;
  out["waypointPOSArr"] = vec3ListToJson(route.waypointPOSArr);
  out["waypointROTArr"] = vec3ListToJson(route.waypointROTArr);
  return out;
}

// Reads typed members and remembers the first failure with its field path.
class Reader {
 public:
  explicit Reader(std::string source) : source_(std::move(source)) {}

  // Later failures do not overwrite the first one. The result is false in either case, so a reader
  // can report and return in one statement. A missing field reads like `level_007.json: field
  // "envNum": missing`.
  bool fail(const std::string& field, const std::string& what) {
    if (error_.empty()) error_ = source_ + ": field \"" + field + "\": " + what;
    return false;
  }
  const std::string& error() const { return error_; }

  // `name` is the key looked up in this object, `path` the full way to it used in messages, such
  // as `characterWPArr[2].waypointsCount`. A key that is present with a null value counts as found
  // and is refused by the type check that follows.
  const Json* member(const Json& object, const std::string& name, const std::string& path) {
    auto it = object.find(name);
    if (it == object.end()) {
      fail(path, "missing");
      return nullptr;
    }
    // Points into the parsed document, so it may be used only while that document lives.
    return &*it;
  }

  bool readBool(const Json& object, const std::string& name, bool& out, const std::string& path) {
    const Json* v = member(object, name, path);
    if (!v) return false;
    // Numbers are not taken for flags: 0 and 1 are refused.
    if (!v->is_boolean()) return fail(path, "expected true or false");
    out = v->get<bool>();
    return true;
  }

  bool readInt(const Json& value, int32_t& out, const std::string& path) {
    // Goes by how the number is written: 3 is accepted, 3.0 is not.
    if (!value.is_number_integer()) return fail(path, "expected a whole number");
    auto n = value.get<int64_t>();
    // Very large unsigned values need their own test, since they would wrap in the signed `n`:
    // 18446744073709551615 would turn into -1 and pass the range check below.
    if (value.is_number_unsigned() && value.get<uint64_t>() > uint64_t(INT32_MAX))
      return fail(path, "number out of range");
    if (n < std::numeric_limits<int32_t>::min() || n > std::numeric_limits<int32_t>::max())
      return fail(path, "number out of range");
    out = static_cast<int32_t>(n);
    return true;
  }

  // Finds the member first and then leaves the checks to the overload above; a missing member has
  // already been reported when `v` is null.
  bool readInt(const Json& object, const std::string& name, int32_t& out, const std::string& path) {
    const Json* v = member(object, name, path);
    return v && readInt(*v, out, path);
  }

  bool readString(const Json& object, const std::string& name, std::string& out,
                  const std::string& path) {
    const Json* v = member(object, name, path);
    if (!v) return false;
    if (!v->is_string()) return fail(path, "expected a text");
    out = v->get<std::string>();
    return true;
  }

  bool readVec3(const Json& value, platform::Vec3& out, const std::string& path) {
    // Exactly three entries, so a vector with one too many is refused and not cut short.
    if (!value.is_array() || value.size() != 3)
      return fail(path, "expected [x, y, z], three numbers");
    for (size_t i = 0; i < 3; ++i) {
      if (!value[i].is_number()) return fail(path, "expected [x, y, z], three numbers");
      // The range is checked on the double, before it is narrowed to a float. Both limits are
      // allowed by the message: -10000 to 10000.
      const std::optional<double> d =
          platform::NumberWithin(value[i], -kMaxCoordinate, kMaxCoordinate);
      if (!d) return fail(path, "number out of range (-10000 to 10000)");
      // Components are stored one by one, so a failure at z leaves x and y already changed. This
      // does no harm because ReadLevelDataText throws away a level that failed.
      out[static_cast<int>(i)] = static_cast<float>(*d);
    }
    return true;
  }

  bool readVec3(const Json& object, const std::string& name, platform::Vec3& out,
                const std::string& path) {
    const Json* v = member(object, name, path);
    return v && readVec3(*v, out, path);
  }

  // Null stands for both a missing member and one of another type; the reason has been recorded in
  // either case, so callers only return false.
  const Json* array(const Json& object, const std::string& name, const std::string& path) {
    const Json* v = member(object, name, path);
    if (v && !v->is_array()) {
      fail(path, "expected an array");
      return nullptr;
    }
    return v;
  }

  bool readIntList(const Json& object, const std::string& name, std::vector<int32_t>& out) {
    const Json* a = array(object, name, name);
    if (!a) return false;
    // Sized first and then filled in place, which also drops whatever the list held. An empty
    // array is valid and gives an empty list.
    out.assign(a->size(), 0);
    for (size_t i = 0; i < a->size(); ++i)
      if (!readInt((*a)[i], out[i], indexed(name, i))) return false;
    return true;
  }

  // `path` is separate from `name` because this list also occurs inside routes, where an entry is
  // reported as `characterWPArr[0].waypointPOSArr[1]`.
  bool readVec3List(const Json& object, const std::string& name, std::vector<platform::Vec3>& out,
                    const std::string& path) {
    const Json* a = array(object, name, path);
    if (!a) return false;
    out.assign(a->size(), platform::Vec3{0, 0, 0});
    for (size_t i = 0; i < a->size(); ++i)
      if (!readVec3((*a)[i], out[i], indexed(path, i))) return false;
    return true;
  }

  bool readRoute(const Json& value, WaypointInfo& out, const std::string& path) {
    if (!value.is_object()) return fail(path, "expected a route object");
    if (!readInt(value, "waypointsCount", out.waypointsCount, path + ".waypointsCount"))
      return false;
    // Has to come before the lengths are compared: cast to size_t, -1 would become a huge number
    // and the message would blame the arrays instead of the count.
    if (out.waypointsCount < 0) return fail(path + ".waypointsCount", "must not be negative");
    if (!readVec3List(value, "waypointPOSArr", out.waypointPOSArr, path + ".waypointPOSArr") ||
        !readVec3List(value, "waypointROTArr", out.waypointROTArr, path + ".waypointROTArr"))
      return false;
    // The builder reads both lists up to `waypointsCount` without looking at their sizes, so they
    // have to match it here. A count of 0 with two empty lists is a valid route.
    return countMatches(out.waypointPOSArr, out.waypointsCount, path + ".waypointPOSArr") &&
           countMatches(out.waypointROTArr, out.waypointsCount, path + ".waypointROTArr");
  }

  bool countMatches(const std::vector<platform::Vec3>& list, int32_t count,
                    const std::string& path) {
    if (list.size() == static_cast<size_t>(count)) return true;
    return fail(path, std::to_string(list.size()) + " entries, expected " + std::to_string(count) +
                          " (waypointsCount)");
    return true;
  }

  // The number of routes is not compared with the number of pedestrians, because only those that
  // walk need one.
  bool readRoutes(const Json& object, const std::string& name, std::vector<WaypointInfo>& out) {
    const Json* a = array(object, name, name);
    if (!a) return false;
    out.assign(a->size(), WaypointInfo{});
    for (size_t i = 0; i < a->size(); ++i)
      if (!readRoute((*a)[i], out[i], indexed(name, i))) return false;
    return true;
  }

  // Arrays describing one thing each must agree in length with the first.
  bool sameLength(const std::string& first, size_t expected, const std::string& field,
                  size_t actual, const char* what) {
    // For three vehicles and two positions the message says that vehiclePOSArr has 2 entries,
    // expected 3, one per vehicle.
    if (actual == expected) return true;
    return fail(field, std::to_string(actual) + " entries, expected " + std::to_string(expected) +
                           " (one per " + what + ", as in " + first + ")");
  }

  static std::string indexed(const std::string& name, size_t i) {
    return name + "[" + std::to_string(i) + "]";
  }

 private:
  std::string source_;
  std::string error_;
};

// The chain stops at the first field that fails, so the error names the first bad one in this
// order, whatever the order in the file. Members are found by name, so the file may arrange them
// freely, and keys not asked for here are ignored. Every field listed is required; there are no
// defaults for missing ones.
bool readAll(Reader& r, const Json& j, LevelData& d) {
  return r.readBool(j, "dataAlreadyStored", d.dataAlreadyStored, "dataAlreadyStored") &&
         r.readString(j, "gridSize", d.gridSize, "gridSize") &&
         r.readInt(j, "envPatchIndex", d.envPatchIndex, "envPatchIndex") &&
         r.readInt(j, "envNum", d.envNum, "envNum") &&
         r.readBool(j, "hasCharactersInIt", d.hasCharactersInIt, "hasCharactersInIt") &&
         r.readBool(j, "isCarOutLevel", d.isCarOutLevel, "isCarOutLevel") &&
         r.readBool(j, "isBossLevel", d.isBossLevel, "isBossLevel") &&
         r.readInt(j, "totalMoves", d.totalMoves, "totalMoves") &&
         r.readVec3(j, "CameraPosition", d.CameraPosition, "CameraPosition") &&
         r.readVec3(j, "CameraRotation", d.CameraRotation, "CameraRotation") &&
         r.readIntList(j, "vehiclePrefabIndexArr", d.vehiclePrefabIndexArr) &&
         r.readVec3List(j, "vehiclePOSArr", d.vehiclePOSArr, "vehiclePOSArr") &&
         r.readVec3List(j, "vehicleROTArr", d.vehicleROTArr, "vehicleROTArr") &&
         r.readIntList(j, "hurdlePrefabIndexArr", d.hurdlePrefabIndexArr) &&
         r.readVec3List(j, "hurdlePOSArr", d.hurdlePOSArr, "hurdlePOSArr") &&
         r.readVec3List(j, "hurdleROTArr", d.hurdleROTArr, "hurdleROTArr") &&
         r.readVec3List(j, "hurdleSCLArr", d.hurdleSCLArr, "hurdleSCLArr") &&
         r.readIntList(j, "characterPrefabIndexArr", d.characterPrefabIndexArr) &&
         r.readVec3List(j, "characterPOSArr", d.characterPOSArr, "characterPOSArr") &&
         r.readVec3List(j, "characterROTArr", d.characterROTArr, "characterROTArr") &&
         r.readRoutes(j, "characterWPArr", d.characterWPArr);
}

// The index array of each kind sets the length for the others. The builder and CheckLevelContents
// read position, angles and scale at the index of the piece without testing sizes, so an asset
// from a file must not get past this with uneven arrays. characterWPArr is left to
// SpawnPedestrians, which knows who walks.
bool checkLengths(Reader& r, const LevelData& d) {
  const size_t vehicles = d.vehiclePrefabIndexArr.size();
  const size_t barriers = d.hurdlePrefabIndexArr.size();
  const size_t people = d.characterPrefabIndexArr.size();
  const std::string v = "vehiclePrefabIndexArr", b = "hurdlePrefabIndexArr",
                    c = "characterPrefabIndexArr";
  return r.sameLength(v, vehicles, "vehiclePOSArr", d.vehiclePOSArr.size(), "vehicle") &&
         r.sameLength(v, vehicles, "vehicleROTArr", d.vehicleROTArr.size(), "vehicle") &&
         r.sameLength(b, barriers, "hurdlePOSArr", d.hurdlePOSArr.size(), "barrier") &&
         r.sameLength(b, barriers, "hurdleROTArr", d.hurdleROTArr.size(), "barrier") &&
         r.sameLength(b, barriers, "hurdleSCLArr", d.hurdleSCLArr.size(), "barrier") &&
         r.sameLength(c, people, "characterPOSArr", d.characterPOSArr.size(), "pedestrian") &&
         r.sameLength(c, people, "characterROTArr", d.characterROTArr.size(), "pedestrian");
}

}  // namespace

// The ordered JSON type keeps keys as inserted, so the order of these lines is the order in the
// file. A new field has to be added here and in readAll; added only there, it would be reported as
// missing from files written by this function.
std::string LevelDataToJsonText(const LevelData& d) {
  Json j = Json::object();
  j["dataAlreadyStored"] = d.dataAlreadyStored;
  j["gridSize"] = d.gridSize;
  j["envPatchIndex"] = d.envPatchIndex;
  j["envNum"] = d.envNum;
  j["hasCharactersInIt"] = d.hasCharactersInIt;
  j["isCarOutLevel"] = d.isCarOutLevel;
  j["isBossLevel"] = d.isBossLevel;
  j["totalMoves"] = d.totalMoves;
  j["CameraPosition"] = vec3ToJson(d.CameraPosition);
  j["CameraRotation"] = vec3ToJson(d.CameraRotation);
  j["vehiclePrefabIndexArr"] = d.vehiclePrefabIndexArr;
  j["vehiclePOSArr"] = vec3ListToJson(d.vehiclePOSArr);
  j["vehicleROTArr"] = vec3ListToJson(d.vehicleROTArr);
  j["hurdlePrefabIndexArr"] = d.hurdlePrefabIndexArr;
  j["hurdlePOSArr"] = vec3ListToJson(d.hurdlePOSArr);
  j["hurdleROTArr"] = vec3ListToJson(d.hurdleROTArr);
  j["hurdleSCLArr"] = vec3ListToJson(d.hurdleSCLArr);
  j["characterPrefabIndexArr"] = d.characterPrefabIndexArr;
  j["characterPOSArr"] = vec3ListToJson(d.characterPOSArr);
  j["characterROTArr"] = vec3ListToJson(d.characterROTArr);
  // Begun as an array for the same reason as the vector lists: a level without pedestrians must
  // read back.
  Json routes = Json::array();
  for (const auto& route : d.characterWPArr) routes.push_back(waypointInfoToJson(route));
  j["characterWPArr"] = routes;
  // Indented by two spaces and closed with a line break.
  return j.dump(2) + "\n";
}

// On failure `level` keeps what it held and `error` gets the reason, headed by `source`. On
// success `error` is left as it was.
bool ReadLevelDataText(const std::string& text, const std::string& source, LevelData& level,
                       std::string& error) {
  std::string why;
  std::optional<Json> parsed = platform::ParseOrderedJson(text, &why);
  if (!parsed) {
    error = source + ": not valid JSON: " + why;
    return false;
  }
  Json& j = *parsed;
  // A bare number or an array is valid JSON too, but has no members to look up.
  if (!j.is_object()) {
    error = source + ": expected a JSON object of level fields";
    return false;
  }
  Reader reader(source);
  // Filled apart from the caller's level, so that a failure halfway cannot leave a mixture of old
  // and new fields.
  LevelData read;
  // The lengths are compared only after all fields were read, since a list that failed halfway
  // already has its full size and would prove nothing.
  if (!readAll(reader, j, read) || !checkLengths(reader, read)) {
    error = reader.error();
    return false;
  }
  level = std::move(read);
  return true;
}
