#pragma once
// One texture holding every label's rasterised text, packed in shelves, so
// that the interface draws all its labels (and everything between them) in
// one go instead of one draw per label. When it is full it starts afresh:
// its owner forgets every label and rasterises what it draws again.
#include <epoxy/gl.h>

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/math.h"

namespace platform {

class TextAtlas {
 public:
  // Side of the texture, texels.
  static constexpr int kSize = 1024;

  struct Region {
    int x = 0, y = 0, width = 0, height = 0;
    // Texture coordinates of the region's corners: offset and extent.
    Vec4 uv() const;
  };

  TextAtlas() = default;
  ~TextAtlas();
  TextAtlas(const TextAtlas&) = delete;
  TextAtlas& operator=(const TextAtlas&) = delete;

  // Room for `width` x `height` texels, filled with `alpha` (one byte a
  // texel, top row first); nothing when the atlas is full.
  std::optional<Region> add(int width, int height, const std::vector<uint8_t>& alpha);
  // Empties it (every region given out so far is void).
  void clear();
  GLuint texture();

 private:
  struct Shelf {
    int y = 0, height = 0, used = 0;
  };
  GLuint texture_ = 0;
  std::vector<Shelf> shelves_;
  int top_ = 0;
};

}  // namespace platform
