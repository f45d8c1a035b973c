#pragma once
// PNG encoding of a canvas (through stb_image_write) and writing it to a file.
#include <string>

#include "levelgen/canvas.h"

namespace levelgen {

// The PNG bytes; empty when encoding failed.
std::string EncodePng(const Canvas& canvas);
// False with `error` set when the file could not be written.
bool WritePng(const Canvas& canvas, const std::string& path, std::string& error);

}  // namespace levelgen
