#pragma once
// Text to pixels with SDL2_ttf and the DejaVu font: white glyphs in the
// alpha channel, wrapped to a width, shrunk until they fit a box. Needs no
// display, so the layout of labels can be checked headless.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "platform/ui.h"

typedef struct _TTF_Font TTF_Font;

namespace platform {

// The shipped (Debian-packaged) font and its plain fallback.
inline constexpr const char* kUiFontPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
inline constexpr const char* kUiFallbackFontPath =
    "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

struct TextBitmap {
  int width = 0;
  int height = 0;
  // One byte of coverage per pixel, top row first.
  std::vector<uint8_t> alpha;
  // The font size (pixels) used after shrinking to fit.
  int pixelSize = 0;
  bool empty() const { return width == 0 || height == 0; }
};

class TextRasterizer {
 public:
  TextRasterizer();
  ~TextRasterizer();
  TextRasterizer(const TextRasterizer&) = delete;
  TextRasterizer& operator=(const TextRasterizer&) = delete;

  // False when the font library or the font file is missing; text is then not drawn.
  bool ready() const { return ready_; }
  // `text` at `pixelSize`, wrapped at `box.x` pixels and shrunk (down to a
  // third) until it fits `box` (pixels); lines aligned as asked. `fontFile`
  // names another font to draw with (Text::font); empty: the interface's.
  TextBitmap render(const std::string& text, int pixelSize, Vec2 box, Text::Align align,
                    const std::string& fontFile = {});
  // Width and height of one unwrapped line, pixels.
  Vec2 measure(const std::string& text, int pixelSize, const std::string& fontFile = {});
  // Whether the font (the interface's when empty) has a glyph for `codePoint`.
  bool hasGlyph(uint32_t codePoint, const std::string& fontFile = {});

 private:
  TTF_Font* font(int pixelSize, const std::string& fontFile);
  TextBitmap rasterize(const std::string& text, int pixelSize, int wrapWidth, Text::Align align,
                       const std::string& fontFile);

  bool ready_ = false;
  bool initialised_ = false;
  std::string path_;
  // Open fonts by file and pixel size; null for a file that cannot be read.
  std::map<std::pair<std::string, int>, TTF_Font*> fonts_;
};

}  // namespace platform
