#pragma once
// A 5 x 7 pixel font of capitals, digits and a little punctuation, for chart labels.
#include <array>
#include <cstdint>

namespace levelgen {

inline constexpr int kGlyphWidth = 5;
inline constexpr int kGlyphHeight = 7;
// Space between glyphs, in font pixels.
inline constexpr int kGlyphSpacing = 1;

// Rows top to bottom; bit 4 is the leftmost pixel. Unknown characters are blank.
std::array<std::uint8_t, kGlyphHeight> GlyphRows(char c);

}  // namespace levelgen
