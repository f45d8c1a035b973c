/*
 * Checks that JSON text is parsed into a document or refused with a reason, and that nesting depth
 * is capped. The ordered parser keeps keys as written, and the tests of both parsers expect an
 * empty result on failure, not an exception.
 */
#include "platform/json_text.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Wraps the inner text in the given number of arrays, so depth 2 gives [[1]].
std::string nested(int depth, const std::string& inner = "1") {
  return std::string(depth, '[') + inner + std::string(depth, ']');
}

TEST(JsonText, ReadsPlainDocumentsInFileOrder) {
  auto doc = platform::ParseOrderedJson(R"({"b": 1, "a": [true, null, "x"]})");
  ASSERT_TRUE(doc);
  // A parser that sorts its keys would give "a" first.
  EXPECT_EQ(doc->begin().key(), "b");
  EXPECT_EQ((*doc)["a"][2], "x");
}

TEST(JsonText, NestingUpToTheCapIsReadBeyondItRefused) {
  EXPECT_TRUE(platform::ParseJson(nested(platform::kMaxJsonDepth)));
  std::string error;
  // One level past the cap is enough to be refused, which fixes the limit exactly.
  EXPECT_FALSE(platform::ParseJson(nested(platform::kMaxJsonDepth + 1), &error));
  EXPECT_NE(error.find("nested deeper than 64 levels"), std::string::npos) << error;
}

// Hundreds of thousands of levels (the shape of a hostile save or config
// file) are refused without touching the stack.
TEST(JsonText, AHostilelyDeepValueIsRefusedNotCrashedOn) {
  std::string error;
  EXPECT_FALSE(platform::ParseJson(R"({"Coins": )" + nested(300000) + "}", &error));
  EXPECT_FALSE(error.empty());
  // These objects are never closed, so the text would be malformed even without a cap; the point
  // is that refusing it does not exhaust the stack.
  const std::string objects = [] {
    std::string s;
    for (int i = 0; i < 200000; ++i) s += R"({"a":)";
    return s;
  }();
  EXPECT_FALSE(platform::ParseOrderedJson(objects, &error));
}

TEST(JsonText, MalformedTextSaysWhy) {
  std::string error;
  EXPECT_FALSE(platform::ParseJson("{\"a\": ", &error));
  EXPECT_NE(error.find("parse error"), std::string::npos) << error;
  EXPECT_FALSE(platform::ParseJson("", &error));
}

}  // namespace
