#pragma once
// Timed pointer events read from a text file and replayed into the windowed
// game (or into a headless run), for demonstrations and end-to-end tests.
//
// One command per line; blank lines and text after '#' are ignored. Times
// are seconds of the engine's real clock since the start; positions are
// screen pixels with the origin at the bottom-left corner (the default
// window is 540 x 960):
//
//   <t> press <x> <y>                         primary button down
//   <t> move <x> <y>
//   <t> release <x> <y>
//   <t> tap <x> <y>                           press, release 0.05 s later
//   <t> swipe <x0> <y0> <x1> <y1> [<s>]       press, 8 moves over s seconds
//                                             (default 0.25), release
//   <t> touch-begin <finger> <x> <y>          touch-move, touch-end alike
//   <t> quit                                  ends the game
//   <t> back                                  the back key (Escape)
//   <t> close                                 the window's close button
//   scene <name>                              the times after this line count
//                                             from the moment scene <name>
//                                             next becomes active (after
//                                             every earlier event was given)
//
// Commands may come in any order within a scene section; they are replayed
// sorted by time (equal times in file order), section after section.
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/input.h"

namespace platform {

struct ScriptEvent {
  double at = 0;
  bool quit = false;
  bool back = false;
  bool close = false;
  PointerEvent pointer;
  // The scene section: 0 before the first "scene" line.
  int section = 0;
};

struct InputScript {
  std::vector<ScriptEvent> events;  // by section, then by time
  // The scene each section waits for; section 0 waits for none.
  std::vector<std::string> sectionScenes{""};
};

struct InputScriptResult {
  std::optional<InputScript> script;
  // "line N: what is wrong" when there is no script.
  std::string error;
};

// Says whether a scene of that name can become active; a script waiting
// for any other would wait for ever, so it is refused at once.
using SceneExists = std::function<bool(std::string_view)>;

// Without `sceneExists`, any scene name is taken.
InputScriptResult ParseInputScript(const std::string& text, const SceneExists& sceneExists = {});
InputScriptResult LoadInputScript(const std::string& path, const SceneExists& sceneExists = {});

// Hands out the events that have come due. A press, release, touch begin or
// touch end ends a delivery, so that each reaches the game on a frame of its
// own however long a frame takes.
class InputScriptPlayer {
 public:
  explicit InputScriptPlayer(InputScript script) : script_(std::move(script)) {}
  // The events due at `now` (seconds), in order; a section waiting for a
  // scene starts once `activeScene` is it and `loadCount` (the scene
  // manager's activations) has grown since the section before began.
  std::vector<ScriptEvent> due(double now, std::string_view activeScene = {}, int loadCount = 0);
  bool finished() const { return next_ >= script_.events.size(); }

 private:
  InputScript script_;
  size_t next_ = 0;
  int section_ = 0;
  // When the current section began (seconds) and the activations seen then.
  double sectionStart_ = 0;
  int sectionLoads_ = -1;
};

}  // namespace platform
