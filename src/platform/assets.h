#pragma once
// Where the shipped data lives (the game's assets, the ad configuration).
#include <string>

namespace platform {

// The environment variable ZAZURIR_ASSETS when set; else the assets folder of
// the install the running program belongs to: the nearest of its own folder
// and that folder's ancestors that holds the data folder named at build time
// (ZZ_ASSETS_SUBDIR, relative to an install prefix, e.g. share/<game>/assets).
// An installed program in <prefix>/bin finds <prefix>/<subdir>; a program of
// the build tree finds the build folder's link to the source's assets. No
// absolute path is compiled in, so an installed copy can be moved anywhere.
// Empty when there is none (the readers then log the file they miss).
std::string AssetsDirectory();

// The lookup above from a given program path (testable without moving the
// running program): `programPath` is the program file itself.
std::string AssetsDirectoryBeside(const std::string& programPath, const std::string& subdir);

}  // namespace platform
