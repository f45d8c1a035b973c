#include "platform/assets.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace platform {
namespace {
namespace fs = std::filesystem;

// The running program's file: Linux names it at /proc/self/exe (the link is
// resolved, so a program started through a symlink finds its real install).
std::string RunningProgram() {
  std::error_code ec;
  const fs::path p = fs::read_symlink("/proc/self/exe", ec);
  return ec ? std::string() : p.string();
}

}  // namespace

std::string AssetsDirectoryBeside(const std::string& programPath, const std::string& subdir) {
  if (programPath.empty() || subdir.empty()) return {};
  std::error_code ec;
  for (fs::path at = fs::path(programPath).parent_path(); !at.empty(); at = at.parent_path()) {
    const fs::path candidate = at / subdir;
    if (fs::is_directory(candidate, ec)) return candidate.lexically_normal().string();
    if (at == at.root_path()) break;
  }
  return {};
}

std::string AssetsDirectory() {
  if (const char* env = std::getenv("ZAZURIR_ASSETS"); env && *env) return env;
  // The program does not move while it runs: looked up once.
  static const std::string found = AssetsDirectoryBeside(RunningProgram(), ZZ_ASSETS_SUBDIR);
  return found;
}

}  // namespace platform
