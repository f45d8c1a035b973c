/*
 * Runs a world in a window: start builds the renderer, input script, sound and haptics, and run
 * then repeats frame until finished says stop. Within a frame, input is gathered first, the world
 * then runs and calls back into draw through its draw hook, and afterwards sound is synced, a
 * drawn picture is swapped in and the loop sleeps. Two flags link these steps: drawn_ tells frame
 * whether to swap, and redraw_ makes the next draw happen even if nothing changed.
 */
#include "platform/window/windowed_loop.h"

#include <SDL.h>
#include <time.h>

#include <cctype>
#include <cstdio>

#include "platform/log.h"
#include "platform/termination.h"
#include "platform/render/png_writer.h"
#include "platform/window/sdl_haptics.h"
#include "platform/world.h"

namespace platform {

namespace {

// The clock a starting tool reads too (CLOCK_MONOTONIC is system-wide).
double MonotonicSeconds() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

}  // namespace

std::string WindowedLoop::programName() const {
  std::string name = options_.window.title;
  for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return name;
}

WindowedLoop::WindowedLoop(World& world, const WindowOptions& options, SdlWindow& window)
    : world_(world), options_(options), window_(window) {}

// The draw hook captures this loop, so it must be taken back before the loop is gone, or the world
// could call into a destroyed object.
WindowedLoop::~WindowedLoop() {
  world_.setDrawHook({});
  world_.app().linkOpener = {};
  if (haptics_) world_.setShared<HapticsDevice>(nullptr);
}

bool WindowedLoop::start(std::string* error, int* exitCode) {
  *exitCode = 1;
  if (!renderer_.init(window_.gles(), error)) return false;
  renderer_.setFrameKept(window_.keepsBackBuffer());
  if (!options_.inputScriptFile.empty()) {
    InputScriptResult parsed =
        LoadInputScript(options_.inputScriptFile,
                        [this](std::string_view scene) { return world_.scenes().has(scene); });
    if (!parsed.script) {
      if (error) *error = "input script " + options_.inputScriptFile + ": " + parsed.error;
      *exitCode = 2;
      return false;
    }
    script_.emplace(std::move(*parsed.script));
  }
  output_ = std::make_unique<AudioOutput>(mixer_);
  std::string audioError;
  if (!output_->open(&audioError)) {
    Debug::LogWarning("audio: no sound at all: " + audioError);
    output_.reset();
  }
  haptics_ = SdlHaptics::OpenFirst();
  if (haptics_) world_.setShared<HapticsDevice>(haptics_);
  world_.setDrawHook([this] { draw(); });
  if (!options_.frameTimesFile.empty()) costs_.emplace();
  // Comes after the script is loaded, because the opener decides at this moment whether the run is
  // automated.
  installLinkOpener();
  world_.app().systemMemorySize = SDL_GetSystemRAM();
  updateScreen();
  Debug::Log("window: " + std::to_string(world_.screen().width) + " x " +
             std::to_string(world_.screen().height) + " pixels, " + window_.description() +
             (window_.keepsBackBuffer() ? ", frames kept" : "") + ", sound " +
             (output_ ? output_->driver() : std::string("off")) + ", haptics " +
             (haptics_ ? "on" : "off"));
  return true;
}

WindowedRun WindowedLoop::run() {
  while (!finished()) frame();
  WindowedRun result;
  // A failed write turns an otherwise good run into exit code 1; a nonzero code of the loop's own
  // wins over the game's below.
  if (costs_ && !costs_->write(options_.frameTimesFile, &error_)) exitCode_ = 1;
  result.opened = true;
  result.frames = frames_;
  result.firstFrameShown = firstFrameShown_;
  result.error = error_;
  result.exitCode = exitCode_ != 0 ? exitCode_ : world_.app().exitCode;
  return result;
}

bool WindowedLoop::finished() const {
  if (world_.app().quitRequested || scriptQuit_ || screenshotDone_) return true;
  // The system's request ends the run on any screen, asking nothing.
  if (TerminationRequested()) return true;
  // Tested before each frame, so a limit of 0 runs none and a limit of 3 stops once frames_
  // reaches 3.
  return options_.frames && frames_ >= *options_.frames;
}

void WindowedLoop::frame() {
  // Measured from tick to tick, so the sleep in pace counts towards the next frame's seconds,
  // while the cost record, begun after that sleep, leaves it out of the work time.
  const double seconds = clock_.tick();
  if (costs_) costs_->begin();
  pollEvents();
  // The world's clock still stands at the previous frame, so this frame's length is added: at 2.00
  // s with a 0.02 s frame, the script is asked for what is due at 2.02.
  if (script_) playScript(world_.time().unscaledTime + seconds);
  updateScreen();
  drawn_ = false;
  world_.RunFrame(seconds);
  // A window close no screen answered ends the game; a back key nobody
  // answered is dropped.
  if (world_.app().TakeBackRequest() == Application::BackRequest::CloseWindow) world_.app().Quit(0);
  ++frames_;
  if (output_) {
    output_->lock();
    audio_.sync(world_, mixer_);
    output_->unlock();
  }
  // A frame that looks as the last one is not drawn: the window keeps it.
  if (drawn_) window_.swap();
  // Placed after the swap so that its time counts as work, and before pace so that the sleep does
  // not.
  if (costs_) costs_->workDone(drawn_);
  if (drawn_ && !firstFrameShown_) firstFrameShown_ = MonotonicSeconds();
  applySettings();
  clock_.pace(world_.time().targetFrameRate);
}

void WindowedLoop::pollEvents() {
  SDL_Event e;
  while (SDL_PollEvent(&e)) handle(e);
}

void WindowedLoop::handle(const SDL_Event& e) {
  const Vec2 drawable = window_.drawableSize();
  switch (e.type) {
    case SDL_QUIT:
      world_.app().backRequest = Application::BackRequest::CloseWindow;
      break;
    case SDL_KEYDOWN:
      // A held key gives one request, not one per repeat, and a request already waiting is kept; a
      // window close, by contrast, replaces whatever is waiting.
      if (e.key.repeat == 0 &&
          (e.key.keysym.sym == SDLK_ESCAPE || e.key.keysym.scancode == SDL_SCANCODE_AC_BACK) &&
          world_.app().backRequest == Application::BackRequest::None)
        world_.app().backRequest = Application::BackRequest::Key;
      break;
    case SDL_APP_WILLENTERBACKGROUND:
      setPaused(true);
      break;
    case SDL_APP_DIDENTERFOREGROUND:
      setPaused(false);
      break;
    case SDL_WINDOWEVENT:
      if (e.window.event == SDL_WINDOWEVENT_MINIMIZED) setPaused(true);
      if (e.window.event == SDL_WINDOWEVENT_RESTORED) setPaused(false);
      // What the window showed may be gone (uncovered, resized): drawn afresh.
      if (e.window.event == SDL_WINDOWEVENT_EXPOSED ||
          e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED ||
          e.window.event == SDL_WINDOWEVENT_SHOWN || e.window.event == SDL_WINDOWEVENT_RESTORED)
        redraw_ = true;
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      const int button = EngineMouseButton(e.button.button);
      // Mouse events SDL makes from touches are dropped, since the finger events below already
      // yield a primary pointer and a touch would count twice.
      if (e.button.which == SDL_TOUCH_MOUSEID || button < 0) break;
      const Vec2 p =
          WindowToScreen({static_cast<float>(e.button.x), static_cast<float>(e.button.y)},
                         window_.windowSize(), drawable);
      deliver(
          {e.type == SDL_MOUSEBUTTONDOWN ? PointerEvent::Kind::Press : PointerEvent::Kind::Release,
           p, button});
      break;
    }
    case SDL_MOUSEMOTION:
      if (e.motion.which == SDL_TOUCH_MOUSEID) break;
      deliver({PointerEvent::Kind::Move,
               WindowToScreen({static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)},
                              window_.windowSize(), drawable),
               0});
      break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      const auto phase = e.type == SDL_FINGERDOWN ? TouchTracker::Phase::Down
                         : e.type == SDL_FINGERUP ? TouchTracker::Phase::Up
                                                  : TouchTracker::Phase::Motion;
      const Vec2 p = FingerToScreen({e.tfinger.x, e.tfinger.y}, drawable);
      for (const PointerEvent& pe : touches_.translate(phase, e.tfinger.fingerId, p)) deliver(pe);
      break;
    }
    default:
      break;
  }
}

void WindowedLoop::deliver(const PointerEvent& e) {
  const CanvasScale canvas = CanvasScale::forScreen(world_.screen().width, world_.screen().height);
  // The interface gets each event first; only what the router does not take reaches the world's
  // input queue.
  if (!router_.route(world_, e, canvas)) world_.input().queue(e);
}

void WindowedLoop::playScript(double now) {
  const SceneManager& scenes = world_.scenes();
  // Each event does one thing, with quit tested first. A quit takes effect in finished, so the
  // current frame still runs to its end.
  for (const ScriptEvent& e : script_->due(now, scenes.activeSceneName(), scenes.loadCount())) {
    if (e.quit)
      scriptQuit_ = true;
    else if (e.back)
      world_.app().backRequest = Application::BackRequest::Key;
    else if (e.close)
      world_.app().backRequest = Application::BackRequest::CloseWindow;
    else
      deliver(e.pointer);
  }
}

void WindowedLoop::updateScreen() {
  const Vec2 size = window_.drawableSize();
  Screen& s = world_.screen();
  s.width = static_cast<int>(size.x);
  s.height = static_cast<int>(size.y);
  // The window is a phone screen scaled to fit it, ads included.
  s.dpi = Screen::PhoneDpi(s.width, s.height);
  s.orientation =
      s.height >= s.width ? Screen::Orientation::Portrait : Screen::Orientation::Landscape;
  s.safeArea = {0, 0, size.x, size.y};
}

void WindowedLoop::draw() {
  const Screen& s = world_.screen();
  // The small slack absorbs rounding in summed frame times: ten steps of 0.1 add up to just under
  // 1 and would otherwise miss a target of 1 by a whole frame.
  const bool shot = !options_.screenshotFile.empty() && !screenshotDone_ &&
                    world_.time().unscaledTime + 1e-9 >= options_.screenshotAfter;
  // Only a frame that changes the picture is drawn, unless the window lost
  // its picture or one is to be read back.
  if (redraw_) renderer_.forgetFrame();
  // The last argument lets the renderer skip an unchanged picture; it is false after a lost
  // picture or for a screenshot, and the result decides whether frame swaps.
  drawn_ = renderer_.render(world_, s.width, s.height, &router_, !(redraw_ || shot));
  redraw_ = false;
  if (!shot) return;
  // Set before the write, so a failed write ends the run too instead of trying again every frame.
  screenshotDone_ = true;
  std::string why;
  // The pixels are read here, before frame swaps, because after a swap the back buffer need not
  // hold this picture any more.
  if (WritePng(options_.screenshotFile, Renderer::ReadPixels(s.width, s.height), s.width, s.height,
               &why)) {
    std::printf("%s: screenshot written to %s\n", programName().c_str(),
                options_.screenshotFile.c_str());
  } else {
    error_ = "screenshot " + options_.screenshotFile + ": " + why;
    exitCode_ = 1;
  }
}

void WindowedLoop::applySettings() {
  // Screen sleep: -1 keeps the screen on; any other setting lets it sleep.
  const int timeout = world_.time().sleepTimeout;
  // The sleepApplied_ flag forces the first call through even when the timeout equals the initial
  // 0; later SDL is called only on a change.
  if (!sleepApplied_ || timeout != sleepTimeout_) {
    if (timeout == -1)
      SDL_DisableScreenSaver();
    else
      SDL_EnableScreenSaver();
    sleepTimeout_ = timeout;
    sleepApplied_ = true;
  }
}

void WindowedLoop::installLinkOpener() {
  // A scripted or screenshot run opens no browser: the link is only logged.
  const bool automated = script_.has_value() || !options_.screenshotFile.empty();
  world_.app().linkOpener = [automated](const std::string& url) {
    if (!automated) return SpawnLinkOpener(url);
    Debug::Log("window: link not opened in an automated run: " + url);
    return LinkResult::Opened;
  };
}

void WindowedLoop::setPaused(bool paused) {
  // Minimising and going to the background can both report the same pause, so a repeat is ignored
  // and the world hears only of changes.
  if (paused == paused_) return;
  paused_ = paused;
  redraw_ = true;
  router_.reset();
  world_.SetApplicationPaused(paused);
}

}  // namespace platform
