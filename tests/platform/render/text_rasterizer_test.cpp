// Labels as pixels: drawn, wrapped, shrunk to fit their box.
#include "platform/render/text_rasterizer.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "platform/files.h"
#include "support/log_capture.h"

namespace {

// Either font file is enough to run the tests. A skip in SetUp also keeps the test body from
// running.
struct TextTest : ::testing::Test {
  void SetUp() override {
    if (!platform::FileExists(platform::kUiFontPath) &&
        !platform::FileExists(platform::kUiFallbackFontPath))
      GTEST_SKIP() << "fonts-dejavu-core is not installed";
  }
  platform::TextRasterizer text;
};

// Counts pixels that are more than about half covered, leaving out the faint edges of smoothed
// glyphs.
int inked(const platform::TextBitmap& b) {
  return static_cast<int>(
      std::count_if(b.alpha.begin(), b.alpha.end(), [](uint8_t a) { return a > 128; }));
}

TEST_F(TextTest, ALabelGivesInkedPixelsAtTheAskedSizeWhenItFits) {
  ASSERT_TRUE(text.ready());
  auto b = text.render("LEVEL 12", 40, {400, 100}, platform::Text::Align::Center);
  ASSERT_FALSE(b.empty());
  EXPECT_EQ(b.pixelSize, 40);
  EXPECT_LE(b.width, 400);
  EXPECT_GE(b.height, 30);
  EXPECT_GT(inked(b), 200);
  // One alpha byte per pixel, with no padding at the end of a row.
  EXPECT_EQ(b.alpha.size(), static_cast<size_t>(b.width) * b.height);
}

TEST_F(TextTest, TooLongALabelShrinksUntilItFitsItsBox) {
  const std::string words = "VEHICLE PACK PURCHASED SUCCESSFULLY";
  auto b = text.render(words, 60, {300, 80}, platform::Text::Align::Center);
  ASSERT_FALSE(b.empty());
  // The asked size is an upper limit: the text is made smaller to fit both sides of the box, and
  // pixelSize tells which size was used.
  EXPECT_LT(b.pixelSize, 60);
  EXPECT_LE(b.width, 300);
  EXPECT_LE(b.height, 80);
}

TEST_F(TextTest, NarrowBoxesWrapIntoSeveralLines) {
  auto wide = text.render("NOT ENOUGH COINS", 30, {1000, 400}, platform::Text::Align::Left);
  auto narrow = text.render("NOT ENOUGH COINS", 30, {150, 400}, platform::Text::Align::Left);
  // Wrapping comes before shrinking: 400 px of height leave room for more lines, so the size stays
  // as asked.
  EXPECT_EQ(narrow.pixelSize, 30);
  EXPECT_GT(narrow.height, wide.height * 2);
  EXPECT_LT(narrow.width, wide.width);
}

TEST_F(TextTest, NothingToDrawGivesAnEmptyBitmap) {
  EXPECT_TRUE(text.render("", 30, {100, 100}, platform::Text::Align::Center).empty());
  // A size of zero gives the empty bitmap even though there is text.
  EXPECT_TRUE(text.render("A", 0, {100, 100}, platform::Text::Align::Center).empty());
  EXPECT_EQ(text.measure("", 20), (platform::Vec2{0, 0}));
  EXPECT_GT(text.measure("ABC", 20).x, text.measure("A", 20).x);
}

}  // namespace

// Stands outside the unnamed namespace but can still use its fixture and inked(), as both belong
// to the same translation unit.
TEST_F(TextTest, ALabelMayAskForAnotherFontAndAMissingOneDrawsNothing) {
  // SetUp is content with either font, while this test needs the fallback file itself.
  if (!platform::FileExists(platform::kUiFallbackFontPath)) GTEST_SKIP() << "no second font";
  testing_support::LogCapture log;
  const std::string other = platform::kUiFallbackFontPath;
  // The plain face inks fewer pixels than the bold interface font.
  auto bold = text.render("WWWW", 40, {400, 100}, platform::Text::Align::Center);
  auto plain = text.render("WWWW", 40, {400, 100}, platform::Text::Align::Center, other);
  ASSERT_FALSE(plain.empty());
  EXPECT_LT(inked(plain), inked(bold));
  EXPECT_TRUE(text.hasGlyph('W', other));
  // U+10FFFD is a private-use code point, for which an ordinary text font has no glyph.
  EXPECT_FALSE(text.hasGlyph(0x10FFFD, other));
  // Has to come before the missing font is asked for, since that request logs this very message.
  EXPECT_FALSE(log.contains("cannot open the font"));
  EXPECT_TRUE(
      text.render("A", 40, {400, 100}, platform::Text::Align::Center, "/no/such/font.ttf").empty());
  EXPECT_FALSE(text.hasGlyph('A', "/no/such/font.ttf"));
  EXPECT_TRUE(log.contains(platform::LogLevel::Error, "cannot open the font /no/such/font.ttf"));
}
