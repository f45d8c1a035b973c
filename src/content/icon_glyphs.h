#pragma once
// The game's interface icons: glyphs of the Material Design icon font
// (Debian's fonts-material-design-icons-iconfont, Apache 2.0), drawn by a
// label whose `Text::font` is kFont and whose text is the glyph, UTF-8.
#include <cstdint>

namespace icon_glyphs {

inline constexpr const char* kFont =
    "/usr/share/fonts/truetype/material-design-icons-iconfont/MaterialIcons-Regular.ttf";

struct Glyph {
  uint32_t codePoint;
  // The same code point as UTF-8, for a label's text.
  const char* text;
};

// A padlock: a challenge not yet open.
inline constexpr Glyph kLock{0xe897, "\xee\xa2\x97"};
inline constexpr Glyph kCoin{0xe263, "\xee\x89\xa3"};
// The three power-ups: barriers off, pedestrians stopped, the hammer.
inline constexpr Glyph kBarrier{0xe14b, "\xee\x85\x8b"};
inline constexpr Glyph kPedestrian{0xe536, "\xee\x94\xb6"};
inline constexpr Glyph kHammer{0xe90e, "\xee\xa4\x8e"};
inline constexpr Glyph kPause{0xe034, "\xee\x80\xb4"};
// The challenges.
inline constexpr Glyph kTrophy{0xea23, "\xee\xa8\xa3"};
inline constexpr Glyph kStar{0xe838, "\xee\xa0\xb8"};
// An offer paid for by watching a video.
inline constexpr Glyph kVideo{0xe63a, "\xee\x98\xba"};
inline constexpr Glyph kHome{0xe88a, "\xee\xa2\x8a"};
inline constexpr Glyph kReplay{0xe042, "\xee\x81\x82"};
inline constexpr Glyph kNext{0xe5c8, "\xee\x97\x88"};
inline constexpr Glyph kPlay{0xe037, "\xee\x80\xb7"};
// The moves of a boss level.
inline constexpr Glyph kSwipe{0xe9ec, "\xee\xa7\xac"};
// A cleared challenge.
inline constexpr Glyph kCheck{0xe86c, "\xee\xa1\xac"};
inline constexpr Glyph kClose{0xe5cd, "\xee\x97\x8d"};
// A finger pressing: the pointer hand of a power-up introduction.
inline constexpr Glyph kHand{0xe913, "\xee\xa4\x93"};

// A light bulb: the hint.
inline constexpr Glyph kHint{0xe90f, "\xee\xa4\x8f"};
// An empty star: one not (yet) earned.
inline constexpr Glyph kStarOutline{0xe83a, "\xee\xa0\xba"};
// Tiles in a grid: the map of the levels; an arrow back.
inline constexpr Glyph kLevels{0xe5c3, "\xee\x97\x83"};
inline constexpr Glyph kBack{0xe5c4, "\xee\x97\x84"};

inline constexpr Glyph kAll[] = {kLock,  kCoin,  kBarrier, kPedestrian,  kHammer, kPause, kTrophy,
                                 kStar,  kVideo, kHome,    kReplay,      kNext,   kPlay,  kSwipe,
                                 kCheck, kClose, kHint,    kStarOutline, kLevels, kBack};

}  // namespace icon_glyphs
