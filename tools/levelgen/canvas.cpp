/*
 * Draws shapes and text into a buffer of three bytes a pixel. Every shape reaches the buffer
 * through `set`, directly or by way of fillRect, and `set` skips points outside the canvas, so a
 * shape may hang over an edge and its inner part is still drawn. Colours overwrite without
 * blending, so the order of calls decides what lies on top.
 */
#include "levelgen/canvas.h"

#include <cstdlib>

#include "levelgen/bitmap_font.h"

namespace levelgen {

Canvas::Canvas(int width, int height, Rgb background)
    : width_(width), height_(height), pixels_(static_cast<size_t>(width * height) * 3) {
  fillRect(0, 0, width, height, background);
}

Rgb Canvas::at(int x, int y) const {
  // Outside the canvas the answer is the default Rgb, black, which looks the same as a black
  // pixel.
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return {};
  size_t i = (static_cast<size_t>(y) * width_ + x) * 3;
  return {pixels_[i], pixels_[i + 1], pixels_[i + 2]};
}

void Canvas::set(int x, int y, Rgb c) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  // On a canvas 10 wide, (3, 2) starts at byte (2 * 10 + 3) * 3 = 69.
  size_t i = (static_cast<size_t>(y) * width_ + x) * 3;
  pixels_[i] = c.r;
  pixels_[i + 1] = c.g;
  pixels_[i + 2] = c.b;
}

// A zero or negative width or height draws nothing.
void Canvas::fillRect(int x, int y, int w, int h, Rgb c) {
  for (int yy = y; yy < y + h; ++yy) {
    for (int xx = x; xx < x + w; ++xx) set(xx, yy, c);
  }
}

void Canvas::line(int x0, int y0, int x1, int y1, Rgb c, int thickness) {
  // Bresenham, stamping a square pen at each step.
  int dx = std::abs(x1 - x0);
  // Kept negative so that one `err` serves both axes. From (0, 0) to (2, 1), err starts at 1 and
  // the first step passes both tests, moving diagonally to (1, 1); the next moves x alone.
  int dy = -std::abs(y1 - y0);
  int sx = x0 < x1 ? 1 : -1;
  int sy = y0 < y1 ? 1 : -1;
  int err = dx + dy;
  // Thickness 3 covers one pixel either side of the line; an even 2 covers x0 - 1 and x0, leaning
  // up and left.
  int half = thickness / 2;
  for (;;) {
    fillRect(x0 - half, y0 - half, thickness, thickness, c);
    if (x0 == x1 && y0 == y1) break;
    int e2 = 2 * err;
    if (e2 >= dy) {
      err += dy;
      x0 += sx;
    }
    if (e2 <= dx) {
      err += dx;
      y0 += sy;
    }
  }
}

void Canvas::disc(int x, int y, int radius, Rgb c) {
  for (int dy = -radius; dy <= radius; ++dy) {
    for (int dx = -radius; dx <= radius; ++dx) {
      if (dx * dx + dy * dy <= radius * radius) set(x + dx, y + dy, c);
    }
  }
}

void Canvas::diamond(int x, int y, int radius, Rgb c) {
  for (int dy = -radius; dy <= radius; ++dy) {
    for (int dx = -radius; dx <= radius; ++dx) {
      if (std::abs(dx) + std::abs(dy) <= radius) set(x + dx, y + dy, c);
    }
  }
}

void Canvas::triangle(int x, int y, int radius, Rgb c) {
  // Point up: each row widens by one pixel a side every two rows.
  for (int dy = -radius; dy <= radius; ++dy) {
    // Radius 2 gives half widths 0, 0, 1, 1, 2 from top to bottom.
    int half = (dy + radius) / 2;
    for (int dx = -half; dx <= half; ++dx) set(x + dx, y + dy, c);
  }
}

void Canvas::square(int x, int y, int radius, Rgb c) {
  fillRect(x - radius, y - radius, 2 * radius + 1, 2 * radius + 1, c);
}

void Canvas::text(int x, int y, std::string_view s, Rgb c, int scale) {
  for (char ch : s) {
    auto rows = GlyphRows(ch);
    for (int r = 0; r < kGlyphHeight; ++r) {
      for (int col = 0; col < kGlyphWidth; ++col) {
        // Column 0 tests bit 4 and column 4 tests bit 0, matching the font's bit order.
        if (rows[r] & (1u << (kGlyphWidth - 1 - col))) {
          fillRect(x + col * scale, y + r * scale, scale, scale, c);
        }
      }
    }
    x += (kGlyphWidth + kGlyphSpacing) * scale;
  }
}

int Canvas::textWidth(std::string_view s, int scale) {
  if (s.empty()) return 0;
  // The last glyph has no gap after it: "AB" at scale 2 is (2 * 6 - 1) * 2 = 22. Without the test
  // above, an empty text would come out negative.
  return (static_cast<int>(s.size()) * (kGlyphWidth + kGlyphSpacing) - kGlyphSpacing) * scale;
}

int Canvas::textHeight(int scale) {
  return kGlyphHeight * scale;
}

}  // namespace levelgen
