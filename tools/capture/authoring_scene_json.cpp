// The reader of authoring scenes (format in authoring_scene.h).
#include <cmath>
#include <initializer_list>
#include <limits>
#include <nlohmann/json.hpp>

#include "capture/authoring_scene.h"
#include "platform/json_text.h"
#include "scenes/puzzle/barrier_templates.h"
#include "scenes/puzzle/pedestrian_templates.h"
#include "scenes/puzzle/vehicle_templates.h"

namespace capture {

namespace {

// Largest coordinate of a position (metres), angle (degrees) or scale: far
// beyond any lot (about 30 m across) and any turn, and well inside what the
// physics and a float take.
constexpr double kMaxCoordinate = 10000;

using Json = nlohmann::json;
using platform::ObjectTemplate;
using platform::Vec3;

// One container's kind: its template list and what the error texts call it.
struct Kind {
  // Serves as the member name looked up in the scene and as the root of error paths such as
  // vehicles[2].prefab.
  const char* field;
  // Singular noun spliced into messages, as in "expected a barrier object".
  const char* what;
  // A "prefab" number indexes this list directly, so reordering the list changes what existing
  // scenes mean.
  std::vector<ObjectTemplate> templates;
  // Names readObject accepts for this kind; this list alone decides where "scale" and "route" are
  // allowed.
  std::vector<std::string> members;
};

// Candidates for "template" lookups. readTemplate takes the first match, so if two lists shared a
// name, the vehicle list would win over barriers, and barriers over pedestrians.
std::vector<ObjectTemplate> allTemplates() {
  std::vector<ObjectTemplate> all = PuzzleVehicleTemplates();
  for (auto& t : PuzzleBarrierTemplates()) all.push_back(t);
  for (auto& t : PuzzlePedestrianTemplates()) all.push_back(t);
  return all;
}

// Puts ", " before each name but the first, as in "RoadBarrier, TrafficCones".
std::string templateNames(const std::vector<ObjectTemplate>& list) {
  std::string names;
  for (const auto& t : list) names += (names.empty() ? "" : ", ") + t.name;
  return names;
}

// Reads the members of one authoring object and remembers the first failure.
class Reader {
 public:
  // The combined template list is built once here, since an entry of any kind may look a name up
  // in it.
  explicit Reader(std::string source) : source_(std::move(source)), all_(allTemplates()) {}

  // Returns false so that a check can end with `return fail(...)`. Later failures do not replace
  // the first. With source a.json, a missing position reads: a.json: field "vehicles[2].position":
  // missing. An empty field drops the middle part.
  bool fail(const std::string& field, const std::string& what) {
    if (error_.empty())
      error_ = source_ + (field.empty() ? "" : ": field \"" + field + "\"") + ": " + what;
    return false;
  }
  const std::string& error() const { return error_; }

  // Checks names only, not values or required members. Among several unknown names the one that
  // sorts first is reported, because nlohmann::json keeps object members in key order.
  bool onlyMembers(const Json& object, const std::vector<std::string>& allowed,
                   const std::string& path) {
    for (const auto& [name, value] : object.items()) {
      bool known = false;
      for (const auto& a : allowed) known = known || a == name;
      if (!known) return fail(join(path, name), "not a member of an authoring scene here");
    }
    return true;
  }

  // Components are stored as they are read, so a bad third number leaves the first two in `out`.
  // That is acceptable because the whole scene being read is dropped on failure.
  bool readVec3(const Json& value, Vec3& out, const std::string& path) {
    if (!value.is_array() || value.size() != 3)
      return fail(path, "expected [x, y, z], three numbers");
    for (size_t i = 0; i < 3; ++i) {
      if (!value[i].is_number()) return fail(path, "expected [x, y, z], three numbers");
      // The range is tested on the double, before narrowing, so 1e300 never reaches the conversion
      // to float.
      const std::optional<double> d =
          platform::NumberWithin(value[i], -kMaxCoordinate, kMaxCoordinate);
      if (!d) return fail(path, "number out of range (-10000 to 10000)");
      out[static_cast<int>(i)] = static_cast<float>(*d);
    }
    return true;
  }

  // When the member is absent `out` keeps its value, which is how the struct defaults take effect.
  // A null counts as present and is refused by readVec3.
  bool optionalVec3(const Json& object, const char* name, Vec3& out, const std::string& path) {
    auto it = object.find(name);
    return it == object.end() || readVec3(*it, out, join(path, name));
  }

  bool requiredVec3(const Json& object, const char* name, Vec3& out, const std::string& path) {
    // This check must come first: operator[] on a const Json needs the key to exist.
    if (!object.contains(name)) return fail(join(path, name), "missing");
    return readVec3(object[name], out, join(path, name));
  }

  bool readCount(const Json& value, int& out, const std::string& path) {
    // A number held as floating point is refused even when it is whole, such as 2.0.
    if (!value.is_number_integer()) return fail(path, "expected a whole number");
    // Large unsigned values are judged before the conversion to int64_t, where
    // 18446744073709551615 would turn into -1. The largest accepted count is 2147483647.
    const bool huge = value.is_number_unsigned() && value.get<uint64_t>() > uint64_t(INT32_MAX);
    const int64_t n = huge ? 0 : value.get<int64_t>();
    if (huge || n < 0 || n > INT32_MAX) return fail(path, "expected a whole number from 0");
    out = static_cast<int>(n);
    return true;
  }

  bool readTemplate(const Json& object, const Kind& kind, ObjectTemplate& out,
                    const std::string& path) {
    const bool byIndex = object.contains("prefab"), byName = object.contains("template");
    // Equal means that both were given or neither was. Past this line exactly one is present, so
    // the code below can index it without another check.
    if (byIndex == byName) return fail(path, "give either \"prefab\" or \"template\"");
    if (byName) {
      const Json& name = object["template"];
      if (!name.is_string()) return fail(join(path, "template"), "expected a text");
      // The search covers all three lists, whatever the kind, so a barrier template can stand
      // among the vehicles.
      for (const auto& t : all_) {
        if (t.name != name.get<std::string>()) continue;
        out = t;
        return true;
      }
      return fail(join(path, "template"), "\"" + name.get<std::string>() +
                                              "\" is not a puzzle template (" +
                                              templateNames(all_) + ")");
    }
    int index = 0;
    if (!readCount(object["prefab"], index, join(path, "prefab"))) return false;
    // readCount has already refused negatives, leaving only the upper bound. With four vehicle
    // templates, 3 is the last valid index and 4 fails.
    if (index >= static_cast<int>(kind.templates.size()))
      return fail(join(path, "prefab"), std::to_string(index) + " is not a " + kind.what +
                                            " template (0 to " +
                                            std::to_string(kind.templates.size() - 1) + ": " +
                                            templateNames(kind.templates) + ")");
    out = kind.templates[static_cast<size_t>(index)];
    return true;
  }

  bool readRoute(const Json& value, std::vector<AuthoredPoint>& out, const std::string& path) {
    if (!value.is_array()) return fail(path, "expected an array of route points");
    // Sized first so that each point is filled in place over its defaults. An empty array gives an
    // empty route.
    out.assign(value.size(), AuthoredPoint{});
    for (size_t e = 0; e < value.size(); ++e) {
      const std::string at = indexed(path, e);
      if (!value[e].is_object()) return fail(at, "expected a route point object");
      if (!onlyMembers(value[e], {"position", "angles"}, at) ||
          !requiredVec3(value[e], "position", out[e].position, at) ||
          !optionalVec3(value[e], "angles", out[e].angles, at))
        return false;
    }
    return true;
  }

  // The member check runs first, which lets the later reads ask for "scale" and "route" without
  // looking at the kind: on a vehicle either one has already failed. It also means a misspelt
  // "position" is reported under the name as written, not as a missing member.
  bool readObject(const Json& value, const Kind& kind, AuthoredObject& out,
                  const std::string& path) {
    if (!value.is_object()) return fail(path, std::string("expected a ") + kind.what + " object");
    if (!onlyMembers(value, kind.members, path) || !readTemplate(value, kind, out.prefab, path) ||
        !requiredVec3(value, "position", out.position, path) ||
        !optionalVec3(value, "angles", out.angles, path) ||
        !optionalVec3(value, "scale", out.scale, path))
      return false;
    // An absent route and an empty one both leave `out.route` without points.
    auto route = value.find("route");
    return route == value.end() || readRoute(*route, out.route, join(path, "route"));
  }

  // The scene must contain kind.field; readScene makes sure of that before each call. Reading
  // stops at the first bad entry.
  bool readList(const Json& scene, const Kind& kind, std::vector<AuthoredObject>& out) {
    const Json& list = scene[kind.field];
    if (!list.is_array()) return fail(kind.field, "expected an array");
    out.assign(list.size(), AuthoredObject{});
    for (size_t i = 0; i < list.size(); ++i)
      if (!readObject(list[i], kind, out[i], indexed(kind.field, i))) return false;
    return true;
  }

  // An empty path stands for the top level: join("", "vehicles") is "vehicles", while
  // join("vehicles[2]", "prefab") is "vehicles[2].prefab".
  static std::string join(const std::string& path, const std::string& name) {
    return path.empty() ? name : path + "." + name;
  }
  static std::string indexed(const std::string& path, size_t i) {
    return path + "[" + std::to_string(i) + "]";
  }

 private:
  std::string source_;
  std::string error_;
  std::vector<ObjectTemplate> all_;
};

// The members that all three kinds share; barriers and pedestrians each add one of their own.
const std::vector<std::string> kPlacement{"prefab", "template", "position", "angles"};

// Takes the list by value, so kPlacement itself stays unchanged.
std::vector<std::string> with(std::vector<std::string> list, const char* more) {
  list.push_back(more);
  return list;
}

// Stops at the first failure with `s` possibly half filled, so the caller must pass a scene it can
// throw away.
bool readScene(Reader& r, const Json& j, AuthoringScene& s) {
  const Kind vehicles{"vehicles", "vehicle", PuzzleVehicleTemplates(), kPlacement};
  const Kind barriers{"barriers", "barrier", PuzzleBarrierTemplates(), with(kPlacement, "scale")};
  const Kind people{"pedestrians", "pedestrian", PuzzlePedestrianTemplates(),
                    with(kPlacement, "route")};
  if (!r.onlyMembers(j, {"totalVehicles", "vehicles", "barriers", "pedestrians"}, "")) return false;
  if (!j.contains("vehicles")) return r.fail("vehicles", "missing");
  if (!r.readList(j, vehicles, s.vehicles)) return false;
  if (j.contains("barriers") && !r.readList(j, barriers, s.barriers)) return false;
  // Presence is recorded apart from the list, since an empty list and an absent one both leave
  // `pedestrians` empty but mean different levels.
  s.hasPedestrianContainer = j.contains("pedestrians");
  if (s.hasPedestrianContainer && !r.readList(j, people, s.pedestrians)) return false;
  // The default goes in first and readCount overwrites it when the member is given. Three vehicles
  // without "totalVehicles" give 3; a written 2 stands, as the two numbers are not compared.
  s.totalVehicles = static_cast<int>(s.vehicles.size());
  return !j.contains("totalVehicles") ||
         r.readCount(j["totalVehicles"], s.totalVehicles, "totalVehicles");
}

}  // namespace

bool ReadAuthoringSceneText(const std::string& text, const std::string& source,
                            AuthoringScene& scene, std::string& error) {
  std::string why;
  std::optional<Json> parsed = platform::ParseJson(text, &why);
  if (!parsed) {
    error = source + ": not valid JSON: " + why;
    return false;
  }
  Json& j = *parsed;
  // Reader's methods look members up by name, so anything but an object is turned away before one
  // is created.
  if (!j.is_object()) {
    error = source + ": expected a JSON object describing an authoring scene";
    return false;
  }
  Reader reader(source);
  // Everything is read into this local and moved out on success, which is what keeps `scene`
  // unchanged after a failure.
  AuthoringScene read;
  if (!readScene(reader, j, read)) {
    error = reader.error();
    return false;
  }
  scene = std::move(read);
  return true;
}

}  // namespace capture
