#pragma once
// Numbers read from text that a person typed (options, scripts): the whole
// text must be the number, and the number must lie within a range.
#include <charconv>
#include <optional>
#include <string_view>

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

}  // namespace platform
