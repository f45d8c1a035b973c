/*
 * Turns the text of a lot level into a LotLevelAsset, or into one line saying what is wrong with
 * it. ReadLotLevelText parses the JSON, walks it through the read functions with one shared
 * Reader, then runs CheckLotLevel on the result. A read function returns false at its first
 * failure and the && chains stop there, so the order of the reads decides which fault is reported.
 * The caller's asset is written only after all three stages pass.
 */
#include "lot/lot_level_json.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>

#include "platform/json_text.h"

namespace {

using Json = nlohmann::json;

// Reads typed members and keeps the first failure with its field path.
class Reader {
 public:
  // Returns false so that a caller can write `return fail(...)`. A later, vaguer failure cannot
  // replace the message already held.
  bool fail(const std::string& path, const std::string& what) {
    if (error_.empty()) error_ = "field \"" + path + "\": " + what;
    return false;
  }
  const std::string& error() const { return error_; }

  // The pointer aims into the parsed document and is good only while that document lives
  // unchanged. Null means the failure is already recorded, so callers just pass on false.
  const Json* member(const Json& object, const std::string& name, const std::string& path) {
    if (!object.is_object()) {
      fail(path, "expected an object");
      return nullptr;
    }
    auto it = object.find(name);
    if (it == object.end()) {
      fail(join(path, name), "missing");
      return nullptr;
    }
    return &*it;
  }

  bool number(const Json& object, const std::string& name, float& out, const std::string& path) {
    const Json* v = member(object, name, path);
    return v && number(*v, out, join(path, name));
  }
  bool number(const Json& v, float& out, const std::string& path) {
    if (!v.is_number()) return fail(path, "expected a number");
    const double d = v.get<double>();
    // Written as a negated <= so that a NaN, for which the comparison is false, is refused as
    // well. Both 1e6 and -1e6 still pass.
    if (!(std::abs(d) <= 1e6)) return fail(path, "number out of range");
    out = static_cast<float>(d);
    return true;
  }

  // Absent: `out` stays unset.
  bool optionalNumber(const Json& object, const std::string& name, std::optional<float>& out,
                      const std::string& path) {
    // A member that is present must still be a number: a JSON null is refused, not taken as unset.
    if (!object.is_object() || !object.contains(name)) return true;
    float v = 0;
    if (!number(object, name, v, path)) return false;
    out = v;
    return true;
  }

  bool integer(const Json& object, const std::string& name, int& out, const std::string& path) {
    const Json* v = member(object, name, path);
    if (!v) return false;
    const std::string at = join(path, name);
    // The library holds 3.0 as a floating-point number, so it is refused although its value is
    // whole.
    if (!v->is_number_integer()) return fail(at, "expected a whole number");
    // Unsigned values are compared as uint64_t, because a huge one read as int64_t could wrap to a
    // negative and slip through. 2147483647 passes and 2147483648 does not.
    if (v->is_number_unsigned() ? v->get<uint64_t>() > uint64_t(INT32_MAX)
                                : (v->get<int64_t>() < INT32_MIN || v->get<int64_t>() > INT32_MAX))
      return fail(at, "number out of range");
    out = static_cast<int>(v->get<int64_t>());
    return true;
  }

  bool text(const Json& object, const std::string& name, std::string& out,
            const std::string& path) {
    const Json* v = member(object, name, path);
    if (!v) return false;
    if (!v->is_string()) return fail(join(path, name), "expected a text");
    out = v->get<std::string>();
    return true;
  }

  // N is both the length demanded and the number of components written. The shape message covers
  // just 2 and 3, so another N needs its own text.
  template <int N>
  bool vector(const Json& object, const std::string& name, glm::vec<N, float>& out,
              const std::string& path) {
    const Json* v = member(object, name, path);
    if (!v) return false;
    const std::string at = join(path, name);
    const char* shape =
        N == 2 ? "expected [x, z], two numbers" : "expected [x, y, z], three numbers";
    if (!v->is_array() || v->size() != N) return fail(at, shape);
    // A bad element is reported under the array's own path, without its index. Components before
    // it have already been written to `out`.
    for (int i = 0; i < N; ++i)
      if (!number((*v)[static_cast<size_t>(i)], out[i], at)) return false;
    return true;
  }

  const Json* array(const Json& object, const std::string& name, const std::string& path) {
    const Json* v = member(object, name, path);
    if (v && !v->is_array()) {
      fail(join(path, name), "expected an array");
      return nullptr;
    }
    return v;
  }

  // Reads a list at the top level, hence the empty path. The vector is sized first so that readOne
  // fills each element in place, and an empty array is accepted. The element's path is built here,
  // so a bad heading in the third spot is reported as "spots[2].heading".
  template <class T, class F>
  bool list(const Json& object, const std::string& name, std::vector<T>& out, F readOne) {
    const Json* a = array(object, name, "");
    if (!a) return false;
    out.assign(a->size(), T{});
    for (size_t i = 0; i < a->size(); ++i)
      if (!readOne((*a)[i], out[i], name + "[" + std::to_string(i) + "]")) return false;
    return true;
  }

  // An empty path stands for the top level and adds no dot: "" and "depot" give "depot", while
  // "pools.TaxiCars" and "count" give "pools.TaxiCars.count".
  static std::string join(const std::string& path, const std::string& name) {
    return path.empty() ? name : path + "." + name;
  }

 private:
  std::string error_;
};

// An unknown name fails here with the offending text in the message, and `out` keeps its earlier
// value.
bool readType(Reader& r, const Json& o, const char* name, Destinationtype& out,
              const std::string& path) {
  std::string text;
  if (!r.text(o, name, text, path)) return false;
  auto t = lot_enums::DestinationtypeNamed(text);
  if (!t)
    return r.fail(Reader::join(path, name),
                  "no spot type is called " + platform::QuotedForMessage(text));
  out = *t;
  return true;
}

bool readSide(Reader& r, const Json& o, DestinationSides& out, const std::string& path) {
  std::string text;
  if (!r.text(o, "DestinationSide", text, path)) return false;
  auto s = lot_enums::DestinationSideNamed(text);
  if (!s) return r.fail(Reader::join(path, "DestinationSide"), "expected None, Right or Left");
  out = *s;
  return true;
}

bool readBox(Reader& r, const Json& o, LotBox& b, const std::string& path) {
  return r.vector<3>(o, "center", b.center, path) && r.vector<3>(o, "size", b.size, path) &&
         r.number(o, "yaw", b.yaw, path) && r.text(o, "look", b.look, path);
}

// The pose sits at the top level, so `name` alone is the path of its members, as in
// "camera.lookAt".
bool readPose(Reader& r, const Json& o, const char* name, LotCameraPose& p) {
  const Json* v = r.member(o, name, "");
  return v && r.vector<3>(*v, "position", p.position, name) &&
         r.vector<3>(*v, "lookAt", p.lookAt, name) &&
         r.number(*v, "fieldOfView", p.fieldOfView, name);
}

bool readStand(Reader& r, const Json& o, LotStandAsset& s, const std::string& path) {
  return r.integer(o, "StandPrice", s.StandPrice, path) &&
         r.vector<2>(o, "position", s.position, path) && r.number(o, "heading", s.heading, path) &&
         r.vector<2>(o, "entry", s.entry, path);
}

// Several JSON keys differ from the fields they fill: "Destinationtype" goes to `number` and
// "SecondryDestinationtype" to `special`. Renaming a field must leave the key alone, or existing
// level files stop loading.
bool readSpot(Reader& r, const Json& o, LotSpotAsset& s, const std::string& path) {
  return r.integer(o, "ParkPointPrice", s.ParkPointPrice, path) &&
         r.vector<2>(o, "position", s.position, path) && r.number(o, "heading", s.heading, path) &&
         readType(r, o, "Destinationtype", s.number, path) &&
         readType(r, o, "SecondryDestinationtype", s.special, path) &&
         readSide(r, o, s.side, path) && r.vector<2>(o, "ExitBackwordPos", s.exitBackward, path) &&
         r.vector<2>(o, "AfterParkSituationComPos", s.afterPark, path);
}

bool readPools(Reader& r, const Json& o, LotLevelAsset& l) {
  const Json* pools = r.member(o, "pools", "");
  if (!pools) return false;
  // Ties each JSON key to its pool in the asset. Every key listed must be present in the file, so
  // adding a row makes level files without that pool fail.
  const std::pair<const char*, LotPoolAsset*> kinds[] = {
      {"SimpleCars", &l.SimpleCars},           {"NumCars", &l.NumCars},
      {"PetrolPumpCars", &l.PetrolPumpCars},   {"PowerUpCars", &l.PowerUpCars},
      {"disableSignCars", &l.disableSignCars}, {"TaxiCars", &l.TaxiCars},
      {"AmbulanceCars", &l.AmbulanceCars}};
  for (const auto& [name, pool] : kinds) {
    const std::string path = std::string("pools.") + name;
    const Json* p = r.member(*pools, name, "pools");
    if (!p || !r.integer(*p, "count", pool->count, path) ||
        !r.integer(*p, "rewardedCash", pool->rewardedCash, path) ||
        !r.optionalNumber(*p, "SpeedToDecreaseFillerAtStand", pool->SpeedToDecreaseFillerAtStand,
                          path) ||
        !r.optionalNumber(*p, "SpeedToinreaseFillerAtPark", pool->SpeedToinreaseFillerAtPark, path))
      return false;
  }
  return true;
}

bool readCounts(Reader& r, const Json& o, LotLevelAsset& l) {
  return r.text(o, "name", l.name, "") && r.number(o, "PoolingSpeed", l.PoolingSpeed, "") &&
         r.integer(o, "nbrOfActiveStands", l.nbrOfActiveStands, "") &&
         r.integer(o, "nbrOfActiveParkObjs", l.nbrOfActiveParkObjs, "") &&
         r.integer(o, "startPlacingNumCars", l.startPlacingNumCars, "") &&
         r.integer(o, "startPlacingOtherCars", l.startPlacingOtherCars, "") &&
         r.integer(o, "MoveCamToNextPos", l.MoveCamToNextPos, "") &&
         r.integer(o, "nextLevelPrice", l.nextLevelPrice, "") &&
         r.vector<2>(o, "nextLevelOffer", l.nextLevelOffer, "") &&
         r.number(o, "TimeToStartCounterForAllCars", l.TimeToStartCounterForAllCars, "") &&
         r.number(o, "SpeedToDecreaseFillerAtStand", l.SpeedToDecreaseFillerAtStand, "") &&
         r.number(o, "SpeedToinreaseFillerAtPark", l.SpeedToinreaseFillerAtPark, "") &&
         r.vector<2>(o, "depot", l.depot, "");
}

bool readLevel(Reader& r, const Json& o, LotLevelAsset& l) {
  // Tested here because member() would report a top level of the wrong kind under an empty field
  // name.
  if (!o.is_object()) return r.fail("(top)", "expected an object");
  auto box = [&r](const Json& j, LotBox& b, const std::string& p) { return readBox(r, j, b, p); };
  // The order matters for "CamAni": its `seconds` is read through an unchecked dereference, which
  // holds because the readPose just before it has already found that member, and && stops the
  // chain if it has not.
  return readCounts(r, o, l) && readPose(r, o, "camera", l.camera) &&
         readPose(r, o, "CamAni", l.camAni) &&
         r.number(*r.member(o, "CamAni", ""), "seconds", l.camAniSeconds, "CamAni") &&
         r.list(o, "ground", l.ground, box) && r.list(o, "obstacles", l.obstacles, box) &&
         r.list(o, "scenery", l.scenery, box) &&
         r.list(o, "stands", l.stands,
                [&r](const Json& j, LotStandAsset& s, const std::string& p) {
                  return readStand(r, j, s, p);
                }) &&
         r.list(o, "spots", l.spots,
                [&r](const Json& j, LotSpotAsset& s, const std::string& p) {
                  return readSpot(r, j, s, p);
                }) &&
         readPools(r, o, l);
}

}  // namespace

bool ReadLotLevelText(const std::string& text, const std::string& source, LotLevelAsset& out,
                      std::string& error) {
  std::string parseError;
  auto json = platform::ParseJson(text, &parseError);
  if (!json) {
    error = source + ": not JSON: " + parseError;
    return false;
  }
  Reader r;
  // Filled as a local so that a level that fails halfway never reaches `out`.
  LotLevelAsset level;
  if (!readLevel(r, *json, level)) {
    error = source + ": " + r.error();
    return false;
  }
  // Runs last because it weighs fields against each other, such as counts against list lengths,
  // and so needs the whole level read.
  if (std::string fault = CheckLotLevel(level); !fault.empty()) {
    error = source + ": " + fault;
    return false;
  }
  out = std::move(level);
  return true;
}
