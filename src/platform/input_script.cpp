/*
 * Turns a text of timed pointer commands into sorted events and hands them out frame by frame.
 * ParseInputScript reads the text line by line; command() expands a line into one or more events,
 * and a "scene" line opens a section whose times count from the due() call that first sees that
 * scene loaded. Events are sorted by section, then time, because due() walks them with a cursor
 * that only moves forward. The first malformed line ends the parse with an error and no script.
 */
#include "platform/input_script.h"

#include <algorithm>
#include <optional>
#include <sstream>

#include "platform/files.h"
#include "platform/json_text.h"
#include "platform/number_text.h"

namespace platform {
namespace {

using Kind = PointerEvent::Kind;
// A tap holds the button this long, seconds.
constexpr double kTapHold = 0.05;
constexpr double kDefaultSwipeSeconds = 0.25;
constexpr int kSwipeSteps = 8;

// The latest time a script may name, seconds (a day, as the screenshot's
// --after); coordinates and durations are held to ranges of the same kind,
// so that no "nan" or 1e300 reaches the replay (a NaN time once held back
// every later event, and a huge coordinate has no float value).
constexpr double kMaxSeconds = 24 * 3600;
// Farthest a pointer position may lie from the screen's origin, pixels.
constexpr double kMaxPixels = 1e6;
// Highest finger number of a touch.
constexpr double kMaxFinger = 99;

// A finite number within min..max.
bool number(const std::string& word, double& out, double min, double max) {
  const std::optional<double> value = ParseNumberIn(word, min, max);
  if (value) out = *value;
  return value.has_value();
}

struct LineReader {
  std::vector<std::string> words;
  size_t at = 0;
  // The cursor passes a word even when its value is refused, so a failed read cannot be retried; a
  // missing word leaves the cursor at the end.
  bool next(double& out, double min, double max) {
    return at < words.size() && number(words[at++], out, min, max);
  }
  bool seconds(double& out) { return next(out, 0, kMaxSeconds); }
  bool pixels(double& out) { return next(out, -kMaxPixels, kMaxPixels); }
};

ScriptEvent pointer(double t, Kind kind, double x, double y, int button = 0) {
  ScriptEvent e;
  e.at = t;
  e.pointer = {kind, {static_cast<float>(x), static_cast<float>(y)}, button};
  return e;
}

// Adds the events of one command; false with `error` set when it is malformed.
bool command(LineReader& r, double t, const std::string& verb, std::vector<ScriptEvent>& out,
             std::string& error) {
  double x = 0, y = 0, x1 = 0, y1 = 0, finger = 0;
  auto fail = [&](std::string why) {
    error = std::move(why);
    return false;
  };
  if (verb == "quit" || verb == "back" || verb == "close") {
    ScriptEvent e;
    e.at = t;
    e.quit = verb == "quit";
    e.back = verb == "back";
    e.close = verb == "close";
    out.push_back(e);
  } else if (verb == "press" || verb == "move" || verb == "release" || verb == "tap") {
    if (!r.pixels(x) || !r.pixels(y)) return fail(verb + " needs <x> <y> (pixels)");
    if (verb == "tap") {
      out.push_back(pointer(t, Kind::Press, x, y));
      // May fall after events of later lines; the final sort puts it in place.
      out.push_back(pointer(t + kTapHold, Kind::Release, x, y));
    } else {
      Kind k = verb == "press" ? Kind::Press : verb == "move" ? Kind::Move : Kind::Release;
      out.push_back(pointer(t, k, x, y));
    }
  } else if (verb == "swipe") {
    if (!r.pixels(x) || !r.pixels(y) || !r.pixels(x1) || !r.pixels(y1))
      return fail("swipe needs <x0> <y0> <x1> <y1> [<seconds>] (pixels)");
    double seconds = kDefaultSwipeSeconds;
    // The default holds only when no word is left. Zero passes seconds() and is refused here.
    if (r.at < r.words.size() && (!r.seconds(seconds) || seconds <= 0))
      return fail("swipe needs a positive duration in seconds (at most a day)");
    out.push_back(pointer(t, Kind::Press, x, y));
    // A swipe at 1 s lasting 0.25 s moves at 1.03125, 1.0625 and so on to 1.25, where the last
    // move reaches the end point at the same time as the release.
    for (int i = 1; i <= kSwipeSteps; ++i) {
      double f = static_cast<double>(i) / kSwipeSteps;
      out.push_back(pointer(t + seconds * f, Kind::Move, x + (x1 - x) * f, y + (y1 - y) * f));
    }
    out.push_back(pointer(t + seconds, Kind::Release, x1, y1));
  } else if (verb == "touch-begin" || verb == "touch-move" || verb == "touch-end") {
    // The range is checked first, so the cast to int cannot overflow; 2.5 becomes 2 and is refused
    // as unequal.
    if (!r.next(finger, 0, kMaxFinger) || !r.pixels(x) || !r.pixels(y) ||
        finger != static_cast<int>(finger))
      return fail(verb + " needs <finger> <x> <y> with a whole finger number 0 to 99");
    Kind k = verb == "touch-begin"  ? Kind::TouchBegin
             : verb == "touch-move" ? Kind::TouchMove
                                    : Kind::TouchEnd;
    out.push_back(pointer(t, k, x, y, static_cast<int>(finger)));
  } else {
    return fail("unknown command " + QuotedForMessage(verb));
  }
  if (r.at < r.words.size()) return fail("unexpected " + QuotedForMessage(r.words[r.at]));
  return true;
}

}  // namespace

InputScriptResult ParseInputScript(const std::string& text, const SceneExists& sceneExists) {
  std::vector<ScriptEvent> events;
  std::vector<std::string> sections{""};
  std::istringstream in(text);
  std::string line;
  int lineNo = 0;
  while (std::getline(in, line)) {
    ++lineNo;
    // Cuts at a '#' even inside a word. The line is already counted, so error numbers match the
    // text with its comments and blank lines.
    if (auto hash = line.find('#'); hash != std::string::npos) line.erase(hash);
    LineReader r;
    std::istringstream words(line);
    for (std::string w; words >> w;) r.words.push_back(w);
    if (r.words.empty()) continue;
    double t = 0;
    std::string error;
    const size_t before = events.size();
    if (r.words[0] == "scene") {
      if (r.words.size() != 2) {
        error = "scene needs one scene name";
      } else if (sceneExists && !sceneExists(r.words[1])) {
        error = "there is no scene " + QuotedForMessage(r.words[1]) + " to wait for";
      } else {
        sections.push_back(r.words[1]);
        continue;
      }
    } else if (!r.seconds(t)) {
      error = "a line starts with its time in seconds (0 to 86400)";
    } else if (r.at >= r.words.size()) {
      error = "a command follows the time";
    } else {
      const std::string verb = r.words[r.at++];
      // The result can be ignored: every failure sets a non-empty error, tested below.
      command(r, t, verb, events, error);
    }
    if (!error.empty()) return {std::nullopt, "line " + std::to_string(lineNo) + ": " + error};
    for (size_t i = before; i < events.size(); ++i)
      events[i].section = static_cast<int>(sections.size()) - 1;
  }
  // Section goes first since times restart in each one. Stability keeps script order at equal
  // times, such as a swipe's last move before its release.
  std::stable_sort(events.begin(), events.end(), [](const ScriptEvent& a, const ScriptEvent& b) {
    return a.section != b.section ? a.section < b.section : a.at < b.at;
  });
  return {InputScript{std::move(events), std::move(sections)}, ""};
}

InputScriptResult LoadInputScript(const std::string& path, const SceneExists& sceneExists) {
  auto text = ReadFile(path);
  if (!text) return {std::nullopt, "cannot read " + path};
  return ParseInputScript(*text, sceneExists);
}

std::vector<ScriptEvent> InputScriptPlayer::due(double now, std::string_view activeScene,
                                                int loadCount) {
  std::vector<ScriptEvent> out;
  if (sectionLoads_ < 0) sectionLoads_ = loadCount;
  while (next_ < script_.events.size()) {
    const ScriptEvent& e = script_.events[next_];
    if (e.section != section_) {
      // Every event of the sections before was given: wait for the scene.
      const std::string& scene = script_.sectionScenes[static_cast<size_t>(e.section)];
      // Being active is not enough: the load count must have grown since the current section
      // began. Naming the same scene twice therefore waits for a second load.
      if (activeScene != scene || loadCount <= sectionLoads_) break;
      section_ = e.section;
      sectionStart_ = now;
      sectionLoads_ = loadCount;
    }
    // The small slack keeps rounding in the sums from delaying an event by a frame.
    if (sectionStart_ + e.at > now + 1e-9) break;
    ++next_;
    out.push_back(e);
    // From section time to the caller's clock: 0.5 in a section begun at 12 becomes 12.5.
    out.back().at = sectionStart_ + e.at;
    const Kind k = e.pointer.kind;
    // A press, release, touch begin or touch end closes the batch. If a slow frame makes both
    // halves of a tap due, the press goes out now and the release on the next call, so they never
    // share a frame's batch.
    if (!e.quit && !e.back && !e.close && k != Kind::Move && k != Kind::TouchMove) break;
  }
  return out;
}

}  // namespace platform
