#pragma once
// The game's application icon, drawn by code so that every size is sharp and
// the desktop's icon and the window's are one picture: a yellow car seen from
// above, parked between two white bay lines on a rounded square of asphalt.
// The build draws it at the desktop's usual sizes (tools/icon); the window
// takes it at kWindowIconSize.
#include <cstdint>
#include <vector>

namespace content {

// The sizes installed in the hicolor icon theme, pixels.
inline constexpr int kAppIconSizes[] = {16, 22, 24, 32, 48, 64, 128, 256, 512};
// The size the window is given, pixels (window managers scale it).
inline constexpr int kWindowIconSize = 64;

// `size` x `size` RGBA pixels, top row first, straight (not premultiplied)
// alpha; transparent outside the rounded square.
std::vector<uint8_t> DrawAppIcon(int size);

}  // namespace content
