#pragma once
// The persistent preferences store: int, float and string values by key,
// kept in "prefs.json" in the data directory. Changes are written at the end
// of the frame they happen in (and by `Save`), atomically.
#include <map>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <variant>

namespace platform {

class PlayerPrefs {
 public:
  // What a file that is no store is kept beside it as, and how many stay.
  static constexpr const char* kRejectedTag = ".rejected";
  static constexpr int kRejectedKept = 10;

  PlayerPrefs() = default;
  // Reads the store at `path`; a missing file gives an empty store. A file
  // that is no store (a hand edit that broke it) is kept beside it as
  // "prefs.json.rejected-<UTC time>" and said so, and the store starts
  // empty; when it cannot be kept (a full disk) it is left as it is and
  // nothing is written over it in this run.
  void open(std::string path);
  // Replaces the values with those of the stored text `text` (what `open`
  // reads from the file); a text that is no store gives an empty store and
  // false, with `error` (when given) saying why.
  bool read(std::string_view text, std::string* error = nullptr);
  // The stored text of the values: what `Save` writes.
  std::string text() const;
  const std::string& path() const { return path_; }

  int GetInt(std::string_view key, int fallback = 0) const;
  float GetFloat(std::string_view key, float fallback = 0) const;
  std::string GetString(std::string_view key, std::string_view fallback = "") const;
  void SetInt(std::string_view key, int value);
  void SetFloat(std::string_view key, float value);
  void SetString(std::string_view key, std::string_view value);
  bool HasKey(std::string_view key) const;
  void DeleteKey(std::string_view key);
  void DeleteAll();
  // Writes the store now when anything changed; false when the write failed.
  bool Save();
  // The world's end-of-frame write: like Save, but a write that failed is
  // not retried until something changes again.
  void AutoSave() {
    if (!writeFailed_) Save();
  }
  bool dirty() const { return dirty_; }

 private:
  using Value = std::variant<int, float, std::string>;
  void set(std::string_view key, Value v);
  // One entry of the file; false when it is not usable.
  bool readEntry(const std::string& key, const nlohmann::ordered_json& entry);
  std::map<std::string, Value, std::less<>> values_;
  std::string path_;
  bool dirty_ = false;
  // A failed write is retried only after the next change, not every frame.
  bool writeFailed_ = false;
  // The file did not parse and could not be kept aside: it is not written over.
  bool leftAlone_ = false;
};

}  // namespace platform
