#pragma once
// An RGB pixel buffer to draw charts into: lines, filled shapes and text in
// the built-in bitmap font. Origin top-left, y down, coordinates in pixels.
#include <cstdint>
#include <string_view>
#include <vector>

namespace levelgen {

struct Rgb {
  std::uint8_t r = 0;
  std::uint8_t g = 0;
  std::uint8_t b = 0;
  friend bool operator==(const Rgb&, const Rgb&) = default;
};

class Canvas {
 public:
  Canvas(int width, int height, Rgb background);

  int width() const { return width_; }
  int height() const { return height_; }
  // Three bytes a pixel, rows top to bottom.
  const std::vector<std::uint8_t>& pixels() const { return pixels_; }
  Rgb at(int x, int y) const;

  // Pixels outside the canvas are skipped.
  void set(int x, int y, Rgb c);
  void fillRect(int x, int y, int w, int h, Rgb c);
  // A line `thickness` pixels wide.
  void line(int x0, int y0, int x1, int y1, Rgb c, int thickness = 1);
  // Filled markers centred on (x, y), `radius` pixels from centre to edge.
  void disc(int x, int y, int radius, Rgb c);
  void diamond(int x, int y, int radius, Rgb c);
  void triangle(int x, int y, int radius, Rgb c);
  void square(int x, int y, int radius, Rgb c);
  // Text with its top-left corner at (x, y), each font pixel `scale` pixels
  // wide; lower-case letters are drawn as capitals.
  void text(int x, int y, std::string_view s, Rgb c, int scale = 1);
  static int textWidth(std::string_view s, int scale = 1);
  static int textHeight(int scale = 1);

 private:
  int width_;
  int height_;
  std::vector<std::uint8_t> pixels_;
};

}  // namespace levelgen
