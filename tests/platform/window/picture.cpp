/*
 * Decodes an image file into RGBA bytes and counts its colours coarsely, so that a test can tell a
 * drawn window from a blank one.
 */
#include "picture.h"

#include <stb/stb_image.h>

#include <set>

Picture LoadPicture(const std::string& path) {
  Picture p;
  int n = 0;
  // Asking for 4 channels gives RGBA whatever the file holds; `n` only receives the file's own
  // count.
  uint8_t* data = stbi_load(path.c_str(), &p.width, &p.height, &n, 4);
  if (!data) return p;
  p.rgba.assign(data, data + static_cast<size_t>(p.width) * p.height * 4);
  stbi_image_free(data);
  return p;
}

size_t DistinctColours(const Picture& p) {
  std::set<uint32_t> seen;
  for (size_t i = 0; i + 3 < p.rgba.size(); i += 4)
    seen.insert((p.rgba[i] >> 3) << 10 | (p.rgba[i + 1] >> 3) << 5 | (p.rgba[i + 2] >> 3));
  return seen.size();
}
