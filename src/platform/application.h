#pragma once
// What the platform tells about the app and its screen.
#include <string>
#include <vector>

#include "platform/math.h"

namespace platform {

struct Application {
  // Where the save file, the preferences and the analytics log live.
  std::string persistentDataPath;
  bool quitRequested = false;
  int exitCode = 0;
  // Device memory, megabytes (reported by the platform; a plain default headless).
  int systemMemorySize = 4096;
  enum class Reachability { NotReachable, ViaCarrier, ViaLocalArea };
  Reachability internetReachability = Reachability::ViaLocalArea;
  // Graphics quality level 0..2.
  int qualityLevel = 2;
  // Links asked to open in the browser; the windowed front end opens them.
  std::vector<std::string> openedUrls;

  void Quit(int code = 0) {
    quitRequested = true;
    exitCode = code;
  }
  void OpenURL(const std::string& url) { openedUrls.push_back(url); }
};

struct Screen {
  int width = 540;
  int height = 960;
  float dpi = 160;
  enum class Orientation { Portrait, Landscape } orientation = Orientation::Portrait;
  // The part of the screen free of notches and bars, pixels.
  Vec4 safeArea{0, 0, 540, 960};
};

}  // namespace platform
