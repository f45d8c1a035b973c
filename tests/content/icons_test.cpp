// The interface icons: each is a glyph the packaged icon font has, and its
// text is its code point in UTF-8.
#include <gtest/gtest.h>

#include <string>

#include "content/icon_glyphs.h"
#include "platform/files.h"
#include "platform/render/text_rasterizer.h"

namespace {

uint32_t decodeUtf8(const std::string& s) {
  const auto* b = reinterpret_cast<const unsigned char*>(s.data());
  if (s.size() == 3 && (b[0] & 0xF0) == 0xE0)
    return ((b[0] & 0x0Fu) << 12) | ((b[1] & 0x3Fu) << 6) | (b[2] & 0x3Fu);
  return 0;
}

TEST(Icons, EveryGlyphIsInTheIconFontAndWrittenAsItsCodePoint) {
  ASSERT_TRUE(platform::FileExists(icon_glyphs::kFont))
      << "fonts-material-design-icons-iconfont is not installed (scripts/install-deps)";
  platform::TextRasterizer text;
  for (const icon_glyphs::Glyph& g : icon_glyphs::kAll) {
    SCOPED_TRACE(std::to_string(g.codePoint));
    EXPECT_EQ(decodeUtf8(g.text), g.codePoint);
    EXPECT_TRUE(text.hasGlyph(g.codePoint, icon_glyphs::kFont));
    const platform::TextBitmap b =
        text.render(g.text, 48, {100, 100}, platform::Text::Align::Center, icon_glyphs::kFont);
    EXPECT_FALSE(b.empty());
  }
}

}  // namespace
