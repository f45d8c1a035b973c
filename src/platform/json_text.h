#pragma once
// JSON text read with a cap on nesting. Every file the game reads (its save,
// preferences, level assets, configurations) may have been edited by hand or
// by someone hostile, and a value nested tens of thousands deep would exhaust
// the stack when the parsed document is copied or freed. The cap is checked
// by a streaming pass that keeps no document, so it costs no stack either.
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

}  // namespace platform
