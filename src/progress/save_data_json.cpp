/*
 * Turns the progress record into JSON text and back. Both directions walk visitFields, which
 * passes each member's name and a reference to it to a callback: the writer picks a toJson
 * overload by type, while Reader looks the name up and stores the value only if its type fits.
 * List elements go through visitElement in the same way. Misfits are gathered in Reader::rejected
 * and reading carries on, so one bad member does not cost the rest.
 */
#include "progress/save_data_json.h"

#include <cstdint>
#include <limits>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <type_traits>

#include "platform/json_text.h"

namespace {

using Json = nlohmann::ordered_json;

// The one list of stored members, in file order; both writing and reading walk
// it, so the two can never disagree. Works on const and mutable records.
template <class Record, class Visit>
void visitFields(Record& r, Visit&& v) {
  // ordered_json keeps insertion order, so the order of these calls fixes the text that is hashed;
  // moving, renaming or adding a line changes that text for the same progress.
  v("playerName", r.playerName);
  v("playerAvatarIndex", r.playerAvatarIndex);
  v("ParkingLevel", r.ParkingLevel);
  v("usevibration", r.usevibration);
  v("Cash", r.Cash);
  v("Coins", r.Coins);
  v("Score", r.Score);
  v("currentVehiclePack", r.currentVehiclePack);
  v("currentTrailPack", r.currentTrailPack);
  v("BarrierPowerUps", r.BarrierPowerUps);
  v("CharacterPowerUps", r.CharacterPowerUps);
  v("HammerPowerUps", r.HammerPowerUps);
  v("BarrierPowerUpTutorial", r.BarrierPowerUpTutorial);
  v("CharacterPowerUpTutorial", r.CharacterPowerUpTutorial);
  v("HammerPowerUpTutorial", r.HammerPowerUpTutorial);
  v("ZazurirEvuModeCompleted", r.ZazurirEvuModeCompleted);
  v("ZazurirEvuFirstTrial", r.ZazurirEvuFirstTrial);
  v("LotManagementLevel", r.LotManagementLevel);
  v("LotManagementTutorial", r.LotManagementTutorial);
  v("isLotManagementUnlocked", r.isLotManagementUnlocked);
  v("ParkingLotLevelData", r.ParkingLotLevelData);
  v("vehiclesPack", r.vehiclesPack);
  v("trailsPack", r.trailsPack);
  v("hashOfSaveData", r.hashOfSaveData);
}

template <class Element, class Visit>
void visitElement(Element& e, Visit&& v) {
  using Plain = std::remove_const_t<Element>;
  // Element is const while writing, so the comparison needs the const stripped; otherwise a level
  // element would fall into the Price branch and fail to compile.
  if constexpr (std::is_same_v<Plain, ParkingLotLevelsSaveableData>) {
    v("StartStandsToAvtive", e.StartStandsToAvtive);
    v("ParkingSlotsToActive", e.ParkingSlotsToActive);
  } else {
    // Vehicle and trail packs are stored alike.
    v("Price", e.Price);
    v("Locked", e.Locked);
  }
}

// ------------------------------------------------------------------ writing

Json toJson(const std::string& s) {
  return s;
}
Json toJson(int i) {
  return i;
}
Json toJson(bool b) {
  return b;
}
Json toJson(const std::optional<std::string>& s) {
  // An absent string does not survive a round trip: it is written as "" and read back as a
  // present, empty string.
  return s.value_or(std::string());
}

template <class T>
Json toJson(const SaveData::List<T>& list) {
  Json array = Json::array();
  // A null list likewise comes back as an empty list, so "not yet built" is lost once saved.
  if (!list) return array;
  for (const T& element : *list) {
    Json object = Json::object();
    visitElement(element, [&](const char* name, const auto& value) { object[name] = value; });
    array.push_back(std::move(object));
  }
  return array;
}

// ------------------------------------------------------------------ reading

class Reader {
 public:
  std::vector<std::string> rejected;

  template <class Field>
  void member(const Json& object, const char* name, Field& field, const std::string& prefix) {
    auto it = object.find(name);
    if (it == object.end()) return;
    std::string where = prefix + name;
    // `where` is the full path: prefix "vehiclesPack[2]." and name "Price" give
    // "vehiclesPack[2].Price".
    if (!read(*it, field, where)) rejected.push_back(where);
  }

 private:
  bool read(const Json& j, std::string& out, const std::string&) {
    if (!j.is_string()) return false;
    out = j.get<std::string>();
    return true;
  }
  bool read(const Json& j, std::optional<std::string>& out, const std::string&) {
    // Only a JSON null makes the string absent again.
    if (j.is_null()) {
      out.reset();
      return true;
    }
    if (!j.is_string()) return false;
    out = j.get<std::string>();
    return true;
  }
  bool read(const Json& j, bool& out, const std::string&) {
    if (!j.is_boolean()) return false;
    out = j.get<bool>();
    return true;
  }
  // Ints are 32-bit: a fraction or a value out of range is not an int.
  bool read(const Json& j, int& out, const std::string&) {
    constexpr int64_t kMin = std::numeric_limits<int>::min();
    constexpr int64_t kMax = std::numeric_limits<int>::max();
    // Non-negative integers are held as unsigned and must be compared as such:
    // 18446744073709551615 taken as int64_t would become -1 and pass the range check below.
    if (j.is_number_unsigned()) {
      if (j.get<uint64_t>() > static_cast<uint64_t>(kMax)) return false;
      out = static_cast<int>(j.get<uint64_t>());
      return true;
    }
    // Negative integers get past this line; 3.0 does not, since it is held as a floating-point
    // number although its value is whole.
    if (!j.is_number_integer()) return false;
    int64_t v = j.get<int64_t>();
    if (v < kMin || v > kMax) return false;
    out = static_cast<int>(v);
    return true;
  }
  // A malformed element keeps its construction values but keeps its place,
  // since lists are indexed by level and by shop order.
  template <class T>
  bool read(const Json& j, SaveData::List<T>& out, const std::string& where) {
    if (!j.is_array()) return false;
    // Filling a new vector, not the current one, leaves records that share the old list untouched.
    auto list = std::make_shared<std::vector<T>>();
    list->reserve(j.size());
    for (size_t i = 0; i < j.size(); ++i) {
      T element;
      std::string at = where + "[" + std::to_string(i) + "]";
      if (j[i].is_object()) {
        // Goes back through member() for each field, so an element with a bad Price still gets its
        // Locked value.
        visitElement(element,
                     [&](const char* name, auto& field) { member(j[i], name, field, at + "."); });
      } else {
        rejected.push_back(at);
      }
      list->push_back(element);
    }
    out = std::move(list);
    // True even when elements were rejected: their own paths are already recorded, and the list
    // itself is not reported as well.
    return true;
  }
};

}  // namespace

std::string SaveDataToJsonText(const SaveData& record) {
  Json object = Json::object();
  visitFields(record, [&](const char* name, const auto& value) { object[name] = toJson(value); });
  // Invalid UTF-8 in a name set at run time is replaced rather than thrown,
  // so a save can never abort.
  return object.dump(2, ' ', false, Json::error_handler_t::replace);
}

SaveDataReadResult ReadSaveDataText(const std::string& text, SaveData& record) {
  SaveDataReadResult result;
  std::optional<Json> parsed = platform::ParseOrderedJson(text, &result.error);
  if (!parsed) return result;
  if (!parsed->is_object()) {
    result.error = "not a JSON object";
    return result;
  }
  const Json& object = *parsed;
  // Set before any field is read, so `parsed` can be true while rejectedMembers is not empty; a
  // caller has to look at both.
  result.parsed = true;
  Reader reader;
  visitFields(record,
              [&](const char* name, auto& field) { reader.member(object, name, field, ""); });
  result.rejectedMembers = std::move(reader.rejected);
  return result;
}
