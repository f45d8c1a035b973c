/*
 * Collects the encoder's output in a string and passes it on to the atomic file writer, so a
 * picture that fails to encode never reaches the file step.
 */
#include "platform/render/png_writer.h"

#include <stb/stb_image_write.h>

#include "platform/files.h"

namespace platform {
namespace {
void append(void* context, void* data, int size) {
  static_cast<std::string*>(context)->append(static_cast<const char*>(data),
                                             static_cast<size_t>(size));
}
}  // namespace

std::string EncodePng(const std::vector<uint8_t>& rgba, int width, int height) {
  // A 2 x 2 picture needs 16 bytes; extra bytes are ignored. The cast makes the product size_t
  // instead of int.
  if (width <= 0 || height <= 0 || rgba.size() < static_cast<size_t>(width) * height * 4) return {};
  std::string out;
  // Rows are tightly packed, hence the stride of width * 4.
  if (!stbi_write_png_to_func(append, &out, width, height, 4, rgba.data(), width * 4)) return {};
  return out;
}

bool WritePng(const std::string& path, const std::vector<uint8_t>& rgba, int width, int height,
              std::string* error) {
  std::string png = EncodePng(rgba, width, height);
  if (png.empty()) {
    if (error) *error = "the picture could not be encoded";
    return false;
  }
  return WriteFileAtomically(path, png, error);
}

}  // namespace platform
