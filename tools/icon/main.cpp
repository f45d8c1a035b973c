// zazurir-icon DIR: draws the application icon (content/app_icon.h) at every
// size of the hicolor icon theme, as DIR/<N>x<N>/apps/zazurir.png. The build
// runs it; the package installs what it wrote.
#include <stb/stb_image_write.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "content/app_icon.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: zazurir-icon DIR\n");
    return 2;
  }
  for (const int size : content::kAppIconSizes) {
    const std::string n = std::to_string(size);
    const std::filesystem::path dir = std::filesystem::path(argv[1]) / (n + "x" + n) / "apps";
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    const std::string file = (dir / "zazurir.png").string();
    const auto rgba = content::DrawAppIcon(size);
    if (!stbi_write_png(file.c_str(), size, size, 4, rgba.data(), size * 4)) {
      std::fprintf(stderr, "zazurir-icon: cannot write %s\n", file.c_str());
      return 1;
    }
  }
  return 0;
}
