#pragma once
// What the platform tells about the app and its screen.
#include <functional>
#include <string>
#include <vector>

#include "platform/links.h"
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
  // Links the game opened (well-formed https links only), in order.
  std::vector<std::string> openedUrls;
  // How a link reaches the browser: the windowed front end spawns the
  // opener; without one (headless) a link is only recorded.
  std::function<LinkResult(const std::string&)> linkOpener;

  // The player asked to go back (Escape, a phone's back key) or closed the
  // window, this frame. A screen that answers takes it; a window close
  // nobody took quits at the end of the frame.
  enum class BackRequest { None, Key, CloseWindow };
  BackRequest backRequest = BackRequest::None;
  BackRequest TakeBackRequest() {
    const BackRequest r = backRequest;
    backRequest = BackRequest::None;
    return r;
  }

  void Quit(int code = 0) {
    quitRequested = true;
    exitCode = code;
  }
  // Opens a link in the browser; anything but a well-formed https link is
  // refused with a log line and nothing runs.
  LinkResult OpenURL(const std::string& url);
};

struct Screen {
  // The interface is laid out for a phone screen of this many pixels, 360 dp
  // wide, and scaled to fit the window; ads are sized in dp.
  static constexpr float kPhoneWidth = 540, kPhoneHeight = 960, kPhoneWidthDp = 360;

  // The density that makes a dp on this screen what it is on the scaled
  // phone screen, dots per inch (160 dpi is one pixel per dp): ads then
  // take the share of the window they take of the phone's screen.
  static float PhoneDpi(int width, int height);

  int width = 540;
  int height = 960;
  float dpi = PhoneDpi(540, 960);
  enum class Orientation { Portrait, Landscape } orientation = Orientation::Portrait;
  // The part of the screen free of notches and bars, pixels.
  Vec4 safeArea{0, 0, 540, 960};
};

}  // namespace platform
