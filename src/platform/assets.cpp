#include "platform/assets.h"

#include <cstdlib>

namespace platform {

std::string AssetsDirectory() {
  if (const char* env = std::getenv("ZAZURIR_ASSETS"); env && *env) return env;
  return ZAZURIR_ASSETS_DIR;
}

}  // namespace platform
