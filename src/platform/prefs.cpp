/*
 * Loads typed settings from a JSON file into a map, answers lookups from that map and writes it
 * back once it has changed. `open` comes first, because it sets the path that the loading messages
 * and `Save` use. Setters and deletes touch just the map and raise `dirty_`, which `Save` lowers
 * after a successful write. The same changes lower `writeFailed_`, so that the end-of-frame save
 * tries again. `read` and `text` are the two directions of one format.
 */
#include "platform/prefs.h"

#include <limits>
#include <nlohmann/json.hpp>

#include "platform/files.h"
#include "platform/json_text.h"
#include "platform/log.h"

namespace platform {

using nlohmann::ordered_json;

namespace {

constexpr double kFloatMax = std::numeric_limits<float>::max();

}  // namespace

// Stored as {"key": {"int": 1}}; an int beyond 32 bits or a float beyond
// the float range (a double such as 1e300 has no float value) is no entry.
bool PlayerPrefs::readEntry(const std::string& key, const ordered_json& entry) {
  // Exactly one type name per entry: {"int": 1, "float": 2} would leave the type open and is
  // refused, as is a bare 1.
  if (!entry.is_object() || entry.size() != 1) return false;
  auto it = entry.begin();
  if (it.key() == "int") {
    const auto i =
        WholeNumberWithin(*it, std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
    if (i) values_[key] = static_cast<int>(*i);
    return i.has_value();
  }
  if (it.key() == "float") {
    const auto f = NumberWithin(*it, -kFloatMax, kFloatMax);
    if (f) values_[key] = static_cast<float>(*f);
    return f.has_value();
  }
  if (it.key() == "string" && it->is_string()) {
    values_[key] = it->get<std::string>();
    return true;
  }
  return false;
}

void PlayerPrefs::open(std::string path) {
  path_ = std::move(path);
  values_.clear();
  dirty_ = false;
  leftAlone_ = false;
  const std::optional<std::string> text = ReadFile(path_);
  std::string why;
  // No text, or text that parsed, ends here. A failed `read` has already left the map empty, so
  // the rest deals just with the old file.
  if (!text || read(*text, &why)) return;
  // The player's settings are in there (ad switches, volume, quality): kept
  // for them to mend, never silently replaced by the defaults.
  std::string error;
  if (auto kept = KeepCopyAside(path_, kRejectedTag, *text, kRejectedKept, &error)) {
    Debug::LogWarning("preferences file " + path_ + " does not parse (" + why +
                      "); it was kept as " + *kept + " and the settings start from their defaults");
    return;
  }
  Debug::LogError("preferences file " + path_ + " does not parse (" + why +
                  ") and could not be kept aside (" + error +
                  "); it is left as it is, and settings are not saved in this run");
  // From here on `Save` returns before writing, while setters still change the map, so new
  // settings last for this run.
  leftAlone_ = true;
}

bool PlayerPrefs::read(std::string_view text, std::string* error) {
  values_.clear();
  // Stored as {"key": {"int": 1}} so that a float 1.0 stays a float.
  std::string why;
  std::optional<ordered_json> doc = ParseOrderedJson(text, &why);
  if (doc && !doc->is_object()) why = "not a JSON object";
  if (!doc || !doc->is_object()) {
    if (error) *error = why;
    return false;
  }
  for (auto& [key, entry] : doc->items())
    if (!readEntry(key, entry))
      Debug::LogWarning("preferences file " + path_ + ": entry " + QuotedForMessage(key) +
                        " is not an int, a float or a text in range; left out");
  // Refused entries do not fail the whole: a bad one costs its own key, and the file still counts
  // as a store.
  return true;
}

int PlayerPrefs::GetInt(std::string_view key, int fallback) const {
  auto it = values_.find(key);
  if (it == values_.end()) return fallback;
  // A key stored as another type gives the fallback, without conversion: after SetFloat("x", 2),
  // GetInt("x", 7) is 7.
  if (auto* v = std::get_if<int>(&it->second)) return *v;
  return fallback;
}

float PlayerPrefs::GetFloat(std::string_view key, float fallback) const {
  auto it = values_.find(key);
  if (it == values_.end()) return fallback;
  if (auto* v = std::get_if<float>(&it->second)) return *v;
  return fallback;
}

std::string PlayerPrefs::GetString(std::string_view key, std::string_view fallback) const {
  auto it = values_.find(key);
  if (it == values_.end()) return std::string(fallback);
  if (auto* v = std::get_if<std::string>(&it->second)) return *v;
  return std::string(fallback);
}

void PlayerPrefs::set(std::string_view key, Value v) {
  auto it = values_.find(key);
  // Variants are equal when both type and value match, so setting the same value again causes no
  // write, while int 1 does replace float 1.0.
  if (it != values_.end() && it->second == v) return;
  values_.insert_or_assign(std::string(key), std::move(v));
  dirty_ = true;
  writeFailed_ = false;
}

void PlayerPrefs::SetInt(std::string_view key, int value) {
  set(key, value);
}
void PlayerPrefs::SetFloat(std::string_view key, float value) {
  set(key, value);
}
void PlayerPrefs::SetString(std::string_view key, std::string_view value) {
  set(key, std::string(value));
}

bool PlayerPrefs::HasKey(std::string_view key) const {
  return values_.find(key) != values_.end();
}

void PlayerPrefs::DeleteKey(std::string_view key) {
  auto it = values_.find(key);
  if (it == values_.end()) return;
  values_.erase(it);
  dirty_ = true;
  writeFailed_ = false;
}

void PlayerPrefs::DeleteAll() {
  if (values_.empty()) return;
  values_.clear();
  dirty_ = true;
  writeFailed_ = false;
}

// The map walks its keys in sorted order and ordered_json keeps insertion order, so the text does
// not depend on the order of the set calls. A float is widened to double: 0.1f is written as
// 0.10000000149011612 and narrows back to the same float.
std::string PlayerPrefs::text() const {
  ordered_json doc = ordered_json::object();
  for (const auto& [key, value] : values_) {
    if (auto* i = std::get_if<int>(&value)) doc[key] = {{"int", *i}};
    if (auto* f = std::get_if<float>(&value)) doc[key] = {{"float", *f}};
    if (auto* s = std::get_if<std::string>(&value)) doc[key] = {{"string", *s}};
  }
  // A text set at run time that is not valid UTF-8 is written with
  // replacement characters rather than throwing out of the frame.
  return doc.dump(2, ' ', false, ordered_json::error_handler_t::replace) + "\n";
}

bool PlayerPrefs::Save() {
  // Nothing to write, nowhere to write it and a file that must not be touched all count as
  // success.
  if (!dirty_ || path_.empty() || leftAlone_) return true;
  std::string error;
  if (!WriteFileAtomically(path_, text(), &error)) {
    Debug::LogError("preferences not saved: " + error);
    // `dirty_` stays set, so a direct `Save` tries again at once, while `AutoSave` waits for the
    // next change.
    writeFailed_ = true;
    return false;
  }
  dirty_ = false;
  writeFailed_ = false;
  return true;
}

}  // namespace platform
