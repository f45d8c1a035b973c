#pragma once
// An SDL window with an OpenGL context: 3.3 core, or OpenGL ES 3.0 when the
// driver offers no core context (or first, when the environment variable
// ZAZURIR_GLES is set, to try the phone's path on a desktop). Resizable and
// high-DPI aware.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/math.h"

struct SDL_Window;

namespace platform {

struct WindowSpec {
  // The window's caption; the program's name also starts its printed lines.
  std::string title = "window";
  // Window size in points; shrunk to fit the display, keeping its shape.
  int width = 540;
  int height = 960;
  bool hidden = false;
  // The window's icon: `iconSize` x `iconSize` RGBA pixels, top row first;
  // none when empty.
  int iconSize = 0;
  std::vector<uint8_t> iconRgba;
};

class SdlWindow {
 public:
  SdlWindow() = default;
  ~SdlWindow();
  SdlWindow(const SdlWindow&) = delete;
  SdlWindow& operator=(const SdlWindow&) = delete;

  // Opens the window; false with the reason (no display, no OpenGL) otherwise.
  bool open(const WindowSpec& spec, std::string* error);
  bool gles() const { return gles_; }
  // The back buffer keeps what was drawn into it across swaps.
  bool keepsBackBuffer() const { return keepsBackBuffer_; }
  // Pixels of the drawing surface (more than the points on a high-DPI screen).
  Vec2 drawableSize() const;
  // Points of the window, as mouse positions are reported.
  Vec2 windowSize() const;
  void swap();
  // Makes this window's context the current one (a program with two windows).
  void makeCurrent();
  SDL_Window* handle() const { return window_; }
  // "OpenGL 4.5 (Core Profile) Mesa 22.3.6" and the like.
  const std::string& description() const { return description_; }

 private:
  bool createContext(const WindowSpec& spec, bool es, std::string* error);
  void close();

  SDL_Window* window_ = nullptr;
  void* context_ = nullptr;
  bool gles_ = false;
  bool keepsBackBuffer_ = false;
  bool video_ = false;
  std::string description_;
};

}  // namespace platform
