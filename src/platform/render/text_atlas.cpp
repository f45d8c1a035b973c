/*
 * Packs text bitmaps into one single-channel texture, on shelves stacked from row 0 and each
 * filled from column 0. add finds or opens a shelf, uploads the texels and returns the region,
 * whose uv gives the window to sample. The texture is made on first use, so from then on the calls
 * need a current GL context, the destructor included.
 */
#include "platform/render/text_atlas.h"

namespace platform {

namespace {
// Texels between regions, so that filtering never reads a neighbour.
constexpr int kPadding = 1;
}  // namespace

// A region at x 256 that is 128 wide gives offset 0.25 and extent 0.125.
Vec4 TextAtlas::Region::uv() const {
  const float s = 1.0f / static_cast<float>(kSize);
  return {static_cast<float>(x) * s, static_cast<float>(y) * s, static_cast<float>(width) * s,
          static_cast<float>(height) * s};
}

TextAtlas::~TextAtlas() {
  if (texture_) glDeleteTextures(1, &texture_);
}

GLuint TextAtlas::texture() {
  if (!texture_) {
    glGenTextures(1, &texture_);
    glBindTexture(GL_TEXTURE_2D, texture_);
    const std::vector<uint8_t> empty(static_cast<size_t>(kSize) * kSize, 0);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, kSize, kSize, 0, GL_RED, GL_UNSIGNED_BYTE, empty.data());
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // Coverage lives in red; read it as alpha.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_A, GL_RED);
  }
  return texture_;
}

// Only the packing restarts; the texture object stays, and later adds write over regions given out
// before.
void TextAtlas::clear() {
  shelves_.clear();
  top_ = 0;
}

// `alpha` must hold at least width * height bytes, since the upload reads that many without a
// check. An empty size gives nullopt just as a full atlas does.
std::optional<TextAtlas::Region> TextAtlas::add(int width, int height,
                                                const std::vector<uint8_t>& alpha) {
  if (width <= 0 || height <= 0 || width + kPadding > kSize) return std::nullopt;
  // The lowest shelf it fits on, no more than a third taller than it.
  Shelf* shelf = nullptr;
  // Height 12 accepts shelves 12 to 18 texels high (12 + 4 + 2), so short text does not waste a
  // tall shelf.
  for (Shelf& s : shelves_)
    if (s.height >= height && s.height <= height + height / 3 + 2 &&
        s.used + width + kPadding <= kSize) {
      shelf = &s;
      break;
    }
  if (!shelf) {
    if (top_ + height + kPadding > kSize) return std::nullopt;
    shelves_.push_back({top_, height, 0});
    top_ += height + kPadding;
    // Taken after push_back, which may move the shelves in memory.
    shelf = &shelves_.back();
  }
  Region r{shelf->used, shelf->y, width, height};
  shelf->used += width + kPadding;
  glBindTexture(GL_TEXTURE_2D, texture());
  // Rows are packed without gaps; under the default alignment of 4 a row 5 texels wide would be
  // read as 8 bytes and the text would shear.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexSubImage2D(GL_TEXTURE_2D, 0, r.x, r.y, width, height, GL_RED, GL_UNSIGNED_BYTE,
                  alpha.data());
  glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
  return r;
}

}  // namespace platform
