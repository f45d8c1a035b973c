/*
 * Turns a canvas into PNG bytes in memory through stb_image_write's callback interface and opens
 * the output file only once encoding has succeeded, so a failed encode leaves an existing file
 * untouched.
 */
#include "levelgen/png_file.h"

#include <stb_image_write.h>

#include <fstream>

namespace levelgen {

namespace {

void append(void* context, void* data, int size) {
  static_cast<std::string*>(context)->append(static_cast<const char*>(data),
                                             static_cast<size_t>(size));
}

}  // namespace

std::string EncodePng(const Canvas& canvas) {
  std::string bytes;
  constexpr int kRgb = 3;
  int ok = stbi_write_png_to_func(append, &bytes, canvas.width(), canvas.height(), kRgb,
                                  canvas.pixels().data(), canvas.width() * kRgb);
  return ok ? bytes : std::string();
}

bool WritePng(const Canvas& canvas, const std::string& path, std::string& error) {
  std::string bytes = EncodePng(canvas);
  if (bytes.empty()) {
    error = "could not encode the picture";
    return false;
  }
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  out.close();
  // Closing flushes what is still buffered, so the stream is tested after it: a full disk may show
  // up only there.
  if (!out) {
    error = "could not write " + path;
    return false;
  }
  return true;
}

}  // namespace levelgen
