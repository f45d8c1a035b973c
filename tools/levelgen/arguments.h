#pragma once
// Command-line options of the level tool: "--name value" options, "--name"
// flags and positional arguments, with typed reads that explain bad values.
#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace levelgen {

class Arguments {
 public:
  // `valued` options take the next argument as their value; `flags` take none.
  // Anything else starting with "--" is an error.
  static std::optional<Arguments> parse(const std::vector<std::string>& args,
                                        const std::set<std::string>& valued,
                                        const std::set<std::string>& flags, std::string& error);

  bool has(const std::string& name) const;
  bool flag(const std::string& name) const { return flags_.count(name) > 0; }
  const std::vector<std::string>& positional() const { return positional_; }
  std::string text(const std::string& name, const std::string& fallback = {}) const;

  // The option as a whole number in [min, max]; `fallback` when absent; nullopt
  // with `error` set when present and bad.
  std::optional<std::int64_t> integer(const std::string& name, std::int64_t min, std::int64_t max,
                                      std::int64_t fallback, std::string& error) const;
  std::optional<std::uint64_t> unsignedInteger(const std::string& name, std::uint64_t fallback,
                                               std::string& error) const;

 private:
  std::map<std::string, std::string> values_;
  std::set<std::string> flags_;
  std::vector<std::string> positional_;
};

// "7x9" as (7, 9).
std::optional<std::pair<int, int>> ParseSize(const std::string& text);
// "2,2,3" as {2, 2, 3}.
std::optional<std::vector<int>> ParseIntList(const std::string& text);

}  // namespace levelgen
