#pragma once
// One windowed run, frame by frame: events in, the world's frame, sound,
// picture out, pacing. Used by RunWindowed.
#include <memory>
#include <optional>
#include <string>

#include "platform/input_script.h"
#include "platform/render/renderer.h"
#include "platform/render/ui_pointer_router.h"
#include "platform/window/audio_bridge.h"
#include "platform/window/audio_output.h"
#include "platform/window/frame_clock.h"
#include "platform/window/frame_record.h"
#include "platform/window/pointer_translation.h"
#include "platform/window/run_windowed.h"

union SDL_Event;

namespace platform {

class SdlHaptics;

class WindowedLoop {
 public:
  WindowedLoop(World& world, const WindowOptions& options, SdlWindow& window);
  ~WindowedLoop();
  // Sets up renderer, sound, haptics and the input script. On failure: false,
  // the reason, and the exit code (2 for a bad input script, 1 otherwise).
  bool start(std::string* error, int* exitCode);
  // Runs until the game quits, the frames run out or the screenshot is taken.
  WindowedRun run();

 private:
  void frame();
  void pollEvents();
  void handle(const SDL_Event& e);
  void deliver(const PointerEvent& e);
  void playScript(double now);
  void updateScreen();
  void draw();
  void applySettings();
  void setPaused(bool paused);
  void installLinkOpener();
  bool finished() const;
  // The window's title in lower case, for printed lines.
  std::string programName() const;

  World& world_;
  const WindowOptions& options_;
  SdlWindow& window_;
  Renderer renderer_;
  UiPointerRouter router_;
  TouchTracker touches_;
  FrameClock clock_;
  ClipLibrary clips_{SoundLibrary::of(world_)};
  AudioMixer mixer_;
  AudioBridge audio_{clips_};
  std::unique_ptr<AudioOutput> output_;
  std::shared_ptr<SdlHaptics> haptics_;
  std::optional<InputScriptPlayer> script_;
  // Kept only when the frames' costs are to be written.
  std::optional<FrameRecorder> costs_;
  bool scriptQuit_ = false;
  bool screenshotDone_ = false;
  int exitCode_ = 0;
  std::string error_;
  long frames_ = 0;
  std::optional<double> firstFrameShown_;
  bool paused_ = false;
  // The next frame is drawn whatever changed (the window's picture may be
  // gone); whether this frame was drawn.
  bool redraw_ = true;
  bool drawn_ = false;
  int sleepTimeout_ = 0;
  bool sleepApplied_ = false;
};

}  // namespace platform
