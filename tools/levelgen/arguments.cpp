/*
 * Sorts a command line into valued options, flags and positional arguments, and converts values to
 * numbers when they are asked for. `parse` keeps values as plain text, so a malformed number shows
 * up only when `integer` or `unsignedInteger` reads it. Those two, ParseSize and ParseIntList
 * share one strict conversion that accepts a text whole or not at all.
 */
#include "levelgen/arguments.h"

#include <charconv>

namespace levelgen {

namespace {

// from_chars skips no spaces and takes no plus sign, and the end test refuses leftovers, so " 7",
// "+7" and "7x" all fail. So do a value too large for T and a minus sign when T is unsigned.
template <class T>
std::optional<T> number(const std::string& text) {
  T value{};
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
  return value;
}

}  // namespace

std::optional<Arguments> Arguments::parse(const std::vector<std::string>& args,
                                          const std::set<std::string>& valued,
                                          const std::set<std::string>& flags, std::string& error) {
  Arguments a;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    // Only a double dash marks an option, so "-5" is positional.
    if (arg.rfind("--", 0) != 0) {
      a.positional_.push_back(arg);
    } else if (flags.count(arg)) {
      a.flags_.insert(arg);
    } else if (valued.count(arg)) {
      if (i + 1 >= args.size()) {
        error = arg + " needs a value";
        return std::nullopt;
      }
      // The next argument is taken as it is, even if it starts with "--", and the increment keeps
      // the loop from reading it again. A repeated option keeps its last value.
      a.values_[arg] = args[++i];
    } else {
      error = "unknown option " + arg;
      return std::nullopt;
    }
  }
  return a;
}

// Looks at valued options only; flags are kept apart and answered by `flag`.
bool Arguments::has(const std::string& name) const {
  return values_.count(name) > 0;
}

std::string Arguments::text(const std::string& name, const std::string& fallback) const {
  auto it = values_.find(name);
  return it == values_.end() ? fallback : it->second;
}

std::optional<std::int64_t> Arguments::integer(const std::string& name, std::int64_t min,
                                               std::int64_t max, std::int64_t fallback,
                                               std::string& error) const {
  auto it = values_.find(name);
  // The fallback is returned without a range check, so it may lie outside [min, max] to mark an
  // absent option.
  if (it == values_.end()) return fallback;
  auto value = number<std::int64_t>(it->second);
  if (!value || *value < min || *value > max) {
    error = name + " needs a whole number from " + std::to_string(min) + " to " +
            std::to_string(max) + ", not \"" + it->second + "\"";
    return std::nullopt;
  }
  return value;
}

std::optional<std::uint64_t> Arguments::unsignedInteger(const std::string& name,
                                                        std::uint64_t fallback,
                                                        std::string& error) const {
  auto it = values_.find(name);
  if (it == values_.end()) return fallback;
  auto value = number<std::uint64_t>(it->second);
  if (!value) {
    error = name + " needs a whole number of at least 0, not \"" + it->second + "\"";
    return std::nullopt;
  }
  return value;
}

// Splits at the first 'x', so "7x9x2" leaves "9x2" for the height and fails. Signs and zero pass,
// leaving the range to the caller.
std::optional<std::pair<int, int>> ParseSize(const std::string& text) {
  size_t x = text.find('x');
  if (x == std::string::npos) return std::nullopt;
  auto w = number<int>(text.substr(0, x));
  auto h = number<int>(text.substr(x + 1));
  if (!w || !h) return std::nullopt;
  return std::make_pair(*w, *h);
}

std::optional<std::vector<int>> ParseIntList(const std::string& text) {
  std::vector<int> values;
  size_t start = 0;
  for (;;) {
    size_t comma = text.find(',', start);
    // Without a further comma the length is npos, which takes the rest of the text. An empty item
    // fails the whole list, as in "2,,3", "2," or an empty text.
    auto v = number<int>(text.substr(start, comma == std::string::npos ? comma : comma - start));
    if (!v) return std::nullopt;
    values.push_back(*v);
    if (comma == std::string::npos) return values;
    start = comma + 1;
  }
}

}  // namespace levelgen
