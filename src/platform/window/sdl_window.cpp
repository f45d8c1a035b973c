#include "platform/window/sdl_window.h"

#include <SDL.h>
#include <epoxy/gl.h>

#include <algorithm>
#include <string>

#include "platform/window/kept_back_buffer.h"

namespace platform {
namespace {
// Share of the display a window may take at most.
constexpr float kMaxDisplayShare = 0.92f;
// SDL's video drivers that draw nowhere a person could see.
constexpr const char* kOffscreenDriver = "offscreen";
constexpr const char* kDummyDriver = "dummy";
constexpr const char* kGlesVariable = "ZAZURIR_GLES";

// Mesa's software renderer starts a thread per core and wakes every one of
// them for each frame it draws, however little of it changed. A level at
// rest, a pedestrian walking, took 28 % of a core on 15 threads, 16 % on
// four and 12 % on two (15 cores, idle otherwise); the level autoplayed kept
// every frame under 16.7 ms on two. The environment's own LP_NUM_THREADS is
// left as it is; other drivers ignore the variable.
constexpr int kMaxRenderThreads = 2;

void LimitSoftwareRenderThreads() {
  if (SDL_getenv("LP_NUM_THREADS")) return;
  const int threads = std::clamp(SDL_GetCPUCount(), 1, kMaxRenderThreads);
  SDL_setenv("LP_NUM_THREADS", std::to_string(threads).c_str(), 0);
}

void fitToDisplay(int& w, int& h) {
  SDL_Rect usable;
  if (SDL_GetDisplayUsableBounds(0, &usable) != 0 || usable.w <= 0 || usable.h <= 0) return;
  const float k = std::min({1.0f, kMaxDisplayShare * usable.w / static_cast<float>(w),
                            kMaxDisplayShare * usable.h / static_cast<float>(h)});
  w = std::max(1, static_cast<int>(w * k));
  h = std::max(1, static_cast<int>(h * k));
}
// The icon the window manager shows for the window (its title bar, the task
// switcher), when the window is opened with one.
void setIcon(SDL_Window* window, const WindowSpec& spec) {
  const size_t bytes = static_cast<size_t>(spec.iconSize) * spec.iconSize * 4;
  if (spec.iconSize <= 0 || spec.iconRgba.size() != bytes) return;
  SDL_Surface* icon = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(spec.iconRgba.data()),
                                                         spec.iconSize, spec.iconSize, 32,
                                                         spec.iconSize * 4, SDL_PIXELFORMAT_RGBA32);
  if (!icon) return;
  SDL_SetWindowIcon(window, icon);
  SDL_FreeSurface(icon);
}

}  // namespace

SdlWindow::~SdlWindow() {
  close();
  if (video_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void SdlWindow::close() {
  if (context_) SDL_GL_DeleteContext(context_);
  if (window_) SDL_DestroyWindow(window_);
  context_ = nullptr;
  window_ = nullptr;
}

bool SdlWindow::open(const WindowSpec& spec, std::string* error) {
  LimitSoftwareRenderThreads();
  // Touches come as touches; the game's primary pointer is made from them here.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  // SIGTERM and SIGINT stay the program's (platform/termination.h): SDL
  // would make them a window close, which the menu answers with a question.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    if (error) *error = SDL_GetError();
    return false;
  }
  video_ = true;
  // Without a display SDL falls back to drivers that show nothing; those
  // count as no display unless asked for by name.
  const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
  const char* asked = SDL_getenv("SDL_VIDEODRIVER");
  if ((driver == kOffscreenDriver || driver == kDummyDriver) && !(asked && driver == asked)) {
    if (error) *error = "SDL found only its " + driver + " video driver";
    return false;
  }
  // ZAZURIR_GLES asks for the phone's OpenGL ES 3.0 first, to try that path on a desktop.
  const char* gles = SDL_getenv(kGlesVariable);
  const bool esFirst = gles && *gles && std::string(gles) != "0";
  std::string first;
  // On X11 through EGL first, which can keep the back buffer across swaps
  // (KeepBackBufferAcrossSwaps); through GLX when EGL gives no context. The
  // environment's SDL_VIDEO_X11_FORCE_EGL still decides when set.
  for (const char* egl : {"1", "0"}) {
    SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, egl);
    if (createContext(spec, esFirst, error)) return true;
    if (first.empty() && error) first = *error;
    if (createContext(spec, !esFirst, error)) return true;
  }
  if (error)
    *error = "no OpenGL 3.3 core nor OpenGL ES 3.0 context (" + first + "; " + *error + ")";
  return false;
}

bool SdlWindow::createContext(const WindowSpec& spec, bool es, std::string* error) {
  close();
  SDL_GL_ResetAttributes();
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK,
                      es ? SDL_GL_CONTEXT_PROFILE_ES : SDL_GL_CONTEXT_PROFILE_CORE);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, es ? 0 : 3);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
  int w = spec.width, h = spec.height;
  fitToDisplay(w, h);
  Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                 (spec.hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN);
  window_ = SDL_CreateWindow(spec.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w,
                             h, flags);
  if (window_) context_ = SDL_GL_CreateContext(window_);
  if (!window_ || !context_) {
    if (error) *error = SDL_GetError();
    close();
    return false;
  }
  setIcon(window_, spec);
  SDL_GL_MakeCurrent(window_, context_);
  // The loop paces itself to the target frame rate.
  SDL_GL_SetSwapInterval(0);
  gles_ = es;
  keepsBackBuffer_ = KeepBackBufferAcrossSwaps();
  const char* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
  // "4.5 (Core Profile) Mesa ..." or "OpenGL ES 3.2 Mesa ...".
  description_ = std::string(es ? "" : "OpenGL ") + (version ? version : "?");
  return true;
}

Vec2 SdlWindow::drawableSize() const {
  int w = 0, h = 0;
  SDL_GL_GetDrawableSize(window_, &w, &h);
  return {static_cast<float>(w), static_cast<float>(h)};
}

Vec2 SdlWindow::windowSize() const {
  int w = 0, h = 0;
  SDL_GetWindowSize(window_, &w, &h);
  return {static_cast<float>(w), static_cast<float>(h)};
}

void SdlWindow::swap() {
  SDL_GL_SwapWindow(window_);
}

void SdlWindow::makeCurrent() {
  SDL_GL_MakeCurrent(window_, context_);
}

}  // namespace platform
