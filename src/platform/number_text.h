#pragma once
// Numbers read from text that a person typed (options, scripts): the whole
// text must be the number, and the number must lie within a range.
#include <charconv>
#include <optional>
#include <string_view>
#include <utility>

namespace platform {

// The number `text` spells, when it lies within min..max. Written as a test
// that the value lies inside rather than outside, so that "nan" (which
// from_chars reads and no comparison holds for) is refused too.
template <class T>
std::optional<T> ParseNumberIn(std::string_view text, T min, T max) {
  T value{};
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || end != text.data() + text.size() || !(value >= min && value <= max))
    return std::nullopt;
  return value;
}

// The two sides of a size such as "960x540", each within min..max.
inline std::optional<std::pair<int, int>> ParseSizeIn(std::string_view text, int min, int max) {
  const size_t x = text.find('x');
  if (x == std::string_view::npos) return std::nullopt;
  const std::optional<int> w = ParseNumberIn(text.substr(0, x), min, max);
  const std::optional<int> h = ParseNumberIn(text.substr(x + 1), min, max);
  if (!w || !h) return std::nullopt;
  return std::pair{*w, *h};
}

}  // namespace platform
