#pragma once
// JSON text read with a cap on nesting. Every file the game reads (its save,
// preferences, level assets, configurations) may have been edited by hand or
// by someone hostile, and a value nested tens of thousands deep would exhaust
// the stack when the parsed document is copied or freed. The cap is checked
// by a streaming pass that keeps no document, so it costs no stack either.
#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// Deepest nesting of arrays and objects accepted; the game's own files stay
// under 8.
inline constexpr int kMaxJsonDepth = 64;

// The parsed document, or nothing with `error` set to one line: the parser's
// complaint, or "nested deeper than 64 levels (at byte N)".
std::optional<nlohmann::json> ParseJson(std::string_view text, std::string* error = nullptr);
// The same, keeping the members in file order.
std::optional<nlohmann::ordered_json> ParseOrderedJson(std::string_view text,
                                                       std::string* error = nullptr);

// A text taken from a file, quoted and escaped as a JSON string ("a\nb"),
// for messages that name a bad value: a newline or control character in it
// can then neither split the message nor forge another log line.
std::string QuotedForMessage(std::string_view text);

// A number of a document as a finite double within min..max; nothing for
// anything else (a text, a number out of range). The test is written so
// that a NaN, were one ever to get in, fails it too.
template <class Json>
std::optional<double> NumberWithin(const Json& value, double min, double max) {
  if (!value.is_number()) return std::nullopt;
  const double d = value.template get<double>();
  if (!(d >= min && d <= max)) return std::nullopt;
  return d;
}

// A whole number of a document within min..max (no fraction, no float
// form such as 1e300, no wrap of a large unsigned value); nothing otherwise.
template <class Json>
std::optional<int64_t> WholeNumberWithin(const Json& value, int64_t min, int64_t max) {
  if (value.is_number_unsigned()) {
    const uint64_t u = value.template get<uint64_t>();
    if (max < 0 || u > static_cast<uint64_t>(max)) return std::nullopt;
    return static_cast<int64_t>(u);
  }
  if (!value.is_number_integer()) return std::nullopt;
  const int64_t i = value.template get<int64_t>();
  if (i < min || i > max) return std::nullopt;
  return i;
}

}  // namespace platform
