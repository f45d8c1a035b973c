/*
 * Reads JSON in two passes. The first streams the text through a handler that only counts open
 * containers and can stop the parse; the second builds the document, and runs only if the first
 * succeeded. Both public parsers share this path and differ only in the document type.
 */
#include "platform/json_text.h"

namespace platform {
namespace {

using nlohmann::json;

// Walks the text without building anything and stops at the first
// container that would go past the cap.
class DepthCheck {
 public:
  bool null() { return true; }
  bool boolean(bool) { return true; }
  bool number_integer(json::number_integer_t) { return true; }
  bool number_unsigned(json::number_unsigned_t) { return true; }
  bool number_float(json::number_float_t, const json::string_t&) { return true; }
  bool string(json::string_t&) { return true; }
  bool binary(json::binary_t&) { return true; }
  bool start_object(std::size_t) { return enter(); }
  bool end_object() { return leave(); }
  bool start_array(std::size_t) { return enter(); }
  bool end_array() { return leave(); }
  bool key(json::string_t&) { return true; }
  // Returning false from a handler makes sax_parse fail; the text saved here is what the caller
  // gets.
  bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& e) {
    error = e.what();
    return false;
  }

  std::string error;

 private:
  bool enter() {
    // The count includes the container being opened, so level 64 passes and level 65 stops the
    // parse.
    if (++depth_ <= kMaxJsonDepth) return true;
    error = "nested deeper than " + std::to_string(kMaxJsonDepth) + " levels";
    return false;
  }
  bool leave() {
    --depth_;
    return true;
  }
  int depth_ = 0;
};

template <class Json>
std::optional<Json> parse(std::string_view text, std::string* error) {
  DepthCheck check;
  if (!json::sax_parse(text, &check)) {
    if (error) *error = check.error.empty() ? "not valid JSON" : check.error;
    return std::nullopt;
  }
  // With exceptions off, a failed parse yields a discarded value, so it has to be tested before
  // use.
  Json document = Json::parse(text, nullptr, /*allow_exceptions=*/false);
  if (document.is_discarded()) {
    if (error) *error = "not valid JSON";
    return std::nullopt;
  }
  return document;
}

}  // namespace

std::optional<nlohmann::json> ParseJson(std::string_view text, std::string* error) {
  return parse<nlohmann::json>(text, error);
}

std::optional<nlohmann::ordered_json> ParseOrderedJson(std::string_view text, std::string* error) {
  return parse<nlohmann::ordered_json>(text, error);
}

// By default dump() throws on invalid UTF-8; the replace handler substitutes a replacement
// character, so a message can be made from such bytes too.
std::string QuotedForMessage(std::string_view text) {
  return nlohmann::json(std::string(text))
      .dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace platform
