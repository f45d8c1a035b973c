/*
 * Turns UTF-8 text into coverage bitmaps with SDL_ttf, shrinking the type until it fits a box.
 * render is the fitting loop; it calls rasterize once per size tried, which takes its font from a
 * cache keyed by path and pixel size. The constructor picks the default font file, and if it finds
 * none ready_ stays false and render and measure return empty results.
 */
#include "platform/render/text_rasterizer.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

#include "platform/files.h"
#include "platform/log.h"

namespace platform {
namespace {
// Smallest size a label shrinks to, as a share of its asked size.
constexpr float kMinShrink = 0.33f;
// Each step draws the whole text again, so this bounds the cost; the last bitmap may still be
// larger than the box.
constexpr int kMaxFitSteps = 6;
}  // namespace

TextRasterizer::TextRasterizer() {
  if (TTF_WasInit() == 0) {
    if (TTF_Init() != 0) {
      Debug::LogError(std::string("text: the font library did not start: ") + TTF_GetError());
      return;
    }
    // Set only when this object started the library, so that the destructor does not shut it down
    // for another user.
    initialised_ = true;
  }
  path_ = FileExists(kUiFontPath) ? kUiFontPath : kUiFallbackFontPath;
  if (!FileExists(path_)) {
    Debug::LogError(std::string("text: no font at ") + kUiFontPath + "; labels are not drawn");
    return;
  }
  ready_ = true;
}

TextRasterizer::~TextRasterizer() {
  // Fonts have to be closed before TTF_Quit, which tears down the library they belong to.
  for (auto& [size, f] : fonts_) TTF_CloseFont(f);
  if (initialised_) TTF_Quit();
}

TTF_Font* TextRasterizer::font(int pixelSize, const std::string& fontFile) {
  // Clamped before the key is built, so sizes 2 and 4 share one cached font.
  pixelSize = std::clamp(pixelSize, 4, 400);
  const std::string& path = fontFile.empty() ? path_ : fontFile;
  const auto key = std::make_pair(path, pixelSize);
  auto it = fonts_.find(key);
  if (it != fonts_.end()) return it->second;
  // A missing file is told once per size, then its labels stay blank.
  TTF_Font* f = TTF_OpenFont(path.c_str(), pixelSize);
  if (!f) Debug::LogError("text: cannot open the font " + path + ": " + TTF_GetError());
  // A failed open is stored as null too, which keeps later calls from trying the file and logging
  // again.
  fonts_[key] = f;
  return f;
}

// Measures the text as a single unwrapped line, so the result can be wider than what render
// produces for a narrow box.
Vec2 TextRasterizer::measure(const std::string& text, int pixelSize, const std::string& fontFile) {
  TTF_Font* f = ready_ ? font(pixelSize, fontFile) : nullptr;
  int w = 0, h = 0;
  if (f && !text.empty()) TTF_SizeUTF8(f, text.c_str(), &w, &h);
  return {static_cast<float>(w), static_cast<float>(h)};
}

bool TextRasterizer::hasGlyph(uint32_t codePoint, const std::string& fontFile) {
  // Whether a glyph exists does not depend on the size, so one fixed size serves every query.
  TTF_Font* f = ready_ ? font(32, fontFile) : nullptr;
  return f && TTF_GlyphIsProvided32(f, codePoint) != 0;
}

TextBitmap TextRasterizer::rasterize(const std::string& text, int pixelSize, int wrapWidth,
                                     Text::Align align, const std::string& fontFile) {
  TextBitmap out;
  out.pixelSize = pixelSize;
  TTF_Font* f = font(pixelSize, fontFile);
  if (!f) return out;
  TTF_SetFontWrappedAlign(f, align == Text::Align::Left    ? TTF_WRAPPED_ALIGN_LEFT
                             : align == Text::Align::Right ? TTF_WRAPPED_ALIGN_RIGHT
                                                           : TTF_WRAPPED_ALIGN_CENTER);
  const SDL_Color white{255, 255, 255, 255};
  // A wrap width of 0 breaks lines only at newlines.
  SDL_Surface* s = TTF_RenderUTF8_Blended_Wrapped(f, text.c_str(), white,
                                                  static_cast<Uint32>(std::max(wrapWidth, 0)));
  if (!s) return out;
  // RGBA32 fixes the byte order in memory on every platform, which is why the copy below finds
  // alpha at byte 3 of each pixel.
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(s);
  if (!rgba) return out;
  out.width = rgba->w;
  out.height = rgba->h;
  out.alpha.resize(static_cast<size_t>(out.width) * out.height);
  SDL_LockSurface(rgba);
  for (int y = 0; y < out.height; ++y) {
    // Rows are stepped by pitch because a surface may pad them, while the output has no gaps
    // between rows.
    const uint8_t* row = static_cast<const uint8_t*>(rgba->pixels) + y * rgba->pitch;
    for (int x = 0; x < out.width; ++x)
      out.alpha[static_cast<size_t>(y) * out.width + x] = row[x * 4 + 3];
  }
  SDL_UnlockSurface(rgba);
  SDL_FreeSurface(rgba);
  return out;
}

TextBitmap TextRasterizer::render(const std::string& text, int pixelSize, Vec2 box,
                                  Text::Align align, const std::string& fontFile) {
  if (!ready_ || text.empty() || pixelSize <= 0) return {};
  const int wrap = static_cast<int>(std::floor(box.x));
  int size = pixelSize;
  TextBitmap bmp;
  for (int step = 0; step < kMaxFitSteps; ++step) {
    bmp = rasterize(text, size, wrap, align, fontFile);
    if (bmp.empty()) return bmp;
    // The worse of the two overshoots sets the next size. Size 40 giving 300 x 50 in a 200 x 50
    // box is 1.5 over, so 40 / 1.5 * 0.98 rounds down to 26; the floor is 14 (40 * 0.33 rounded
    // up).
    const float over =
        std::max(bmp.width / std::max(box.x, 1.0f), bmp.height / std::max(box.y, 1.0f));
    if (over <= 1.0f) break;
    const int smaller = static_cast<int>(std::floor(size / over * 0.98f));
    const int floorSize = static_cast<int>(std::ceil(pixelSize * kMinShrink));
    // At the floor the oversized bitmap is kept and returned, so the caller must cope with text
    // larger than its box.
    if (size <= floorSize) break;
    size = std::max(floorSize, std::min(size - 1, smaller));
  }
  return bmp;
}

}  // namespace platform
