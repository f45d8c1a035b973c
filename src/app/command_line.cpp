/*
 * Turns the argument list into a CommandLine in two passes. The loop reads each option with its
 * value and checks that value alone; the rules about combinations run afterwards, so the order in
 * which options are typed doesn't matter to them. The first problem found ends parsing with a
 * single message, and later ones go unreported. Only when everything has passed is an unset data
 * directory filled in from the environment.
 */
#include "app/command_line.h"

#include <cstdlib>
#include <limits>

#include "platform/number_text.h"

namespace {

using platform::ParseNumberIn;

// Carries no options, keeps the message off standard output and asks for exit code 2, so a script
// can tell a usage error from a normal exit.
CommandLineResult failure(const std::string& line) {
  return {std::nullopt, "zazurir: " + line + " (see --help)", false, 2};
}

}  // namespace

// The ranges and defaults in this text are typed by hand, as are those in the parser's checks and
// messages, so a changed limit has to be changed in each place.
std::string UsageText() {
  return "Usage: zazurir [options]\n"
         "  --headless          run without a window, on the virtual clock\n"
         "  --frames N          run N frames, then exit 0\n"
         "  --data-dir DIR      keep the save file, preferences and logs in DIR\n"
         "  --scene NAME        start on scene NAME (default: the consent screen)\n"
         "  --seed N            seed of the random source (default 1)\n"
         "  --level N           start the puzzle on regular level N (1-66); a save at a\n"
         "                      higher level keeps it (replaying never lowers progress)\n"
         "  --challenge N       start the puzzle on challenge level N (1-10)\n"
         "  --lot N             start the lot-management mode on lot level N (1-5),\n"
         "                      opening the mode\n"
         "  --autoplay          play that level's shortest solution by swipes and print\n"
         "                      \"level N: won|lost|stuck, moves M, seconds S\" (and why\n"
         "                      it got stuck), or \"level N: not built: WHY\"; exit 0\n"
         "                      only when won; with --lot, keep the lot busy: send each\n"
         "                      waiting car to a free bay by taps (never buying), and\n"
         "                      print the cars sent and how many were on the lot\n"
         "  --autoplay-hints    play that level by pressing HINT and doing what it shows,\n"
         "                      after --scramble K seeded random safe swipes (default 0);\n"
         "                      print \"level N: won|lost|stuck, moves M, hints H,\n"
         "                      remaining minimum R\" (M, H after the scramble, R the\n"
         "                      shortest win from the scrambled position); exit 0 only\n"
         "                      when won in R moves. Run it on a data directory of its own\n"
         "  --scramble K        random swipes before --autoplay-hints (0-1000)\n"
         "  --ads-config FILE   behaviour of the simulated ad networks\n"
         "  --screenshot FILE   write a PNG of the window to FILE, then quit\n"
         "  --after SECONDS     when to take the screenshot (default 1)\n"
         "  --input-script FILE replay the timed pointer events of FILE\n"
         "  --window WxH        the window's size (default 540x960; 960x540 is landscape)\n"
         "  --frame-times FILE  write each frame's work time, processor time and whether\n"
         "                      it was drawn to FILE at the end (window benchmarks)\n"
         "  --help              show this text\n";
}

CommandLineResult ParseCommandLine(const std::vector<std::string>& args) {
  CommandLine cl;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    // Takes the next argument whatever it looks like and moves i past it, so the loop doesn't read
    // it as an option. In \"--scene --headless\" the scene is named \"--headless\" and the
    // headless flag stays off. It returns false only when no argument is left.
    auto value = [&](std::string& out) {
      if (i + 1 >= args.size()) return false;
      out = args[++i];
      return true;
    };
    std::string v;
    // Help returns at once and skips the combination rules, but an error in an earlier argument
    // still comes first: \"--level 99 --help\" reports the level. As the value of another option,
    // \"--help\" is not seen here at all.
    if (a == "--help" || a == "-h") return {std::nullopt, UsageText(), true, 0};
    if (a == "--headless") {
      cl.headless = true;
    } else if (a == "--frames") {
      if (!value(v)) return failure("--frames needs a number");
      // Zero is accepted and differs from leaving the option out, which keeps frames unset.
      auto n = ParseNumberIn<long>(v, 0, std::numeric_limits<long>::max());
      if (!n) return failure("--frames needs a whole number of frames, not \"" + v + "\"");
      cl.frames = *n;
    } else if (a == "--data-dir") {
      // An empty string stands for \"not given\" in the text options, so an explicitly empty
      // argument is refused here instead of quietly acting as if the option were absent.
      if (!value(v) || v.empty()) return failure("--data-dir needs a directory");
      cl.dataDir = v;
    } else if (a == "--scene") {
      if (!value(v) || v.empty()) return failure("--scene needs a scene name");
      cl.scene = v;
    } else if (a == "--seed") {
      if (!value(v)) return failure("--seed needs a number");
      auto n = ParseNumberIn<uint64_t>(v, 0, std::numeric_limits<uint64_t>::max());
      if (!n) return failure("--seed needs a whole number, not \"" + v + "\"");
      cl.seed = *n;
    } else if (a == "--level") {
      if (!value(v)) return failure("--level needs a level number");
      auto n = ParseNumberIn<int>(v, 1, 66);
      if (!n) return failure("--level needs a level from 1 to 66, not \"" + v + "\"");
      // A repeated option overwrites the earlier value: \"--level 3 --level 5\" leaves 5.
      cl.level = *n;
    } else if (a == "--challenge") {
      if (!value(v)) return failure("--challenge needs a challenge number");
      auto n = ParseNumberIn<int>(v, 1, 10);
      if (!n) return failure("--challenge needs a challenge from 1 to 10, not \"" + v + "\"");
      cl.challenge = *n;
    } else if (a == "--lot") {
      if (!value(v)) return failure("--lot needs a lot level number");
      // This bound is wider than the usage text's 1-5, so 7 parses here; which lot levels exist is
      // for the assets to settle.
      auto n = ParseNumberIn<int>(v, 1, 99);
      if (!n) return failure("--lot needs a lot level number, not \"" + v + "\"");
      cl.lot = *n;
    } else if (a == "--autoplay") {
      cl.autoplay = true;
    } else if (a == "--autoplay-hints") {
      cl.autoplayHints = true;
    } else if (a == "--scramble") {
      if (!value(v)) return failure("--scramble needs a number of swipes");
      auto n = ParseNumberIn<int>(v, 0, 1000);
      if (!n) return failure("--scramble needs swipes from 0 to 1000, not \"" + v + "\"");
      cl.scramble = *n;
    } else if (a == "--screenshot") {
      if (!value(v) || v.empty()) return failure("--screenshot needs a file");
      cl.screenshot = v;
    } else if (a == "--after") {
      if (!value(v)) return failure("--after needs a number of seconds");
      // The upper limit is one day, 24 * 3600 = 86400 seconds, the figure the message below spells
      // out. Fractions are allowed because the value is read as a double.
      auto n = ParseNumberIn<double>(v, 0, 24 * 3600);
      if (!n) return failure("--after needs seconds from 0 to 86400, not \"" + v + "\"");
      cl.after = *n;
    } else if (a == "--input-script") {
      if (!value(v) || v.empty()) return failure("--input-script needs a file");
      cl.inputScript = v;
    } else if (a == "--window") {
      if (!value(v)) return failure("--window needs a size such as 960x540");
      const auto size = platform::ParseSizeIn(v, 200, 8192);
      if (!size)
        return failure("--window needs WIDTHxHEIGHT from 200 to 8192 pixels, not \"" + v + "\"");
      // Width and height are set together or not at all, which is why the headless rule further
      // down tests the width alone.
      cl.windowWidth = size->first;
      cl.windowHeight = size->second;
    } else if (a == "--frame-times") {
      if (!value(v) || v.empty()) return failure("--frame-times needs a file");
      cl.frameTimes = v;
    } else if (a == "--ads-config") {
      if (!value(v) || v.empty()) return failure("--ads-config needs a file");
      cl.adsConfig = v;
    } else {
      return failure("unknown option \"" + a + "\"");
    }
  }
  // These tests ask whether an optional holds a value, not whether the value is nonzero. The rules
  // run from top to bottom and the first one broken supplies the message.
  if (cl.level && cl.challenge) return failure("--level and --challenge cannot be used together");
  if (cl.lot && (cl.level || cl.challenge || cl.autoplayHints))
    return failure("--lot cannot be used with --level, --challenge or --autoplay-hints");
  // One target is enough, and --lot counts as one here. The hint player below accepts only a
  // puzzle level, since --lot has already been refused alongside it.
  if (cl.autoplay && !cl.level && !cl.challenge && !cl.lot)
    return failure("--autoplay needs --level, --challenge or --lot");
  if (cl.autoplayHints && !cl.level && !cl.challenge)
    return failure("--autoplay-hints needs --level or --challenge");
  if (cl.autoplay && cl.autoplayHints)
    return failure("--autoplay and --autoplay-hints cannot be used together");
  // \"--scramble 0\" still counts as given, so it too needs --autoplay-hints, although 0 is also
  // the default.
  if (cl.scramble && !cl.autoplayHints) return failure("--scramble needs --autoplay-hints");
  if (cl.after && cl.screenshot.empty()) return failure("--after needs --screenshot");
  // From here on, options that need a window are refused in headless mode rather than ignored, so
  // a run can't end without the file or replay it was asked for.
  if (cl.headless && !cl.screenshot.empty())
    return failure("--screenshot needs the window; it cannot be used with --headless");
  if (cl.headless && cl.windowWidth)
    return failure("--window needs the window; it cannot be used with --headless");
  if (cl.headless && !cl.frameTimes.empty())
    return failure("--frame-times needs the window; it cannot be used with --headless");
  if (cl.headless && !cl.inputScript.empty())
    return failure("--input-script needs the window; it cannot be used with --headless");
  // Filled in last, so the environment is read only for a valid command line without --data-dir.
  // Options returned from here have a nonempty dataDir.
  if (cl.dataDir.empty()) cl.dataDir = DefaultDataDirectory();
  return {cl, "", false, 0};
}

// A variable that is set but empty is treated like an unset one; otherwise an empty HOME would
// give \"/.local/share/zazurir\" at the root of the file system. With HOME=/home/u and no
// XDG_DATA_HOME the result is \"/home/u/.local/share/zazurir\". The last resort is relative, so it
// depends on the working directory. The path is only composed here; no directory is created.
std::string DefaultDataDirectory() {
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg)
    return std::string(xdg) + "/zazurir";
  if (const char* home = std::getenv("HOME"); home && *home)
    return std::string(home) + "/.local/share/zazurir";
  return "./zazurir-data";
}
