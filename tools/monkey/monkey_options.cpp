/*
 * Turns the argument list into a MonkeyOptions, or into the first problem met, in one walk from
 * left to right. An option that needs a value takes the next argument as it stands, and numbers
 * and sizes must lie within the limits set here. The one rule that ties two options together is
 * checked after the walk, so options may come in any order.
 */
#include "monkey/monkey_options.h"

#include <cstdint>
#include <limits>

#include "platform/number_text.h"

namespace monkey {
namespace {

using platform::ParseNumberIn;

// A week of game time, minutes: more than any run is asked for, and few
// enough that the steps it makes are counted exactly.
constexpr double kMostMinutes = 7 * 24 * 60;
// The window's sides, pixels, as the game's --window takes them.
constexpr int kLeastSide = 200, kMostSide = 8192;
// The limits above and this one are written out again in the usage text and the error lines
// (10080, 200 to 8192, 66), so a changed constant needs those strings changed with it.
constexpr int kLevels = 66;

// Fills the result by position. The message has no newline at its end, while the usage text does.
MonkeyOptionsResult failure(const std::string& line) {
  return {std::nullopt, "monkey: " + line + " (see --help)", false, 2};
}

}  // namespace

std::string MonkeyUsage() {
  return "Usage: monkey [options]\n"
         "  --seed N         seed of the player's choices and of the game (default 1)\n"
         "  --minutes M      minutes of game time to play, above 0 (default 3)\n"
         "  --data-dir DIR   the game's data directory (default: a fresh one under /tmp)\n"
         "  --window WxH     the screen's size, 200 to 8192 pixels (default 540x960)\n"
         "  --level N        play as a returning player at level N (1-66) ...\n"
         "  --coins C        ... with C coins\n"
         "  --script FILE    write the events played as an input script for the window\n"
         "  --declare TEXT   an error line containing TEXT is expected, not a finding\n"
         "  --help           show this text\n"
         "Exits 0 when the run found nothing, 1 when it found something, 2 on a bad option.\n";
}

MonkeyOptionsResult ParseMonkeyOptions(const std::vector<std::string>& args) {
  MonkeyOptions o;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    // Moves `i` on to the value, so the loop's own ++i then steps past it. The value is not looked
    // at: in `--seed --minutes 5` the seed's value is "--minutes", which then fails as a number.
    auto value = [&](std::string& out) {
      if (i + 1 >= args.size()) return false;
      out = args[++i];
      return true;
    };
    std::string v;
    // Help wins over whatever follows it, but a bad option before it has already returned its
    // error.
    if (a == "--help" || a == "-h") return {std::nullopt, MonkeyUsage(), true, 0};
    if (a == "--seed") {
      if (!value(v)) return failure("--seed needs a number");
      auto n = ParseNumberIn<std::uint64_t>(v, 0, std::numeric_limits<std::uint64_t>::max());
      if (!n) return failure("--seed needs a whole number, not \"" + v + "\"");
      o.seed = *n;
    } else if (a == "--minutes") {
      if (!value(v)) return failure("--minutes needs a number of minutes");
      auto n = ParseNumberIn<double>(v, 0, kMostMinutes);
      // The parser's lower bound is 0, so a zero it lets through is refused here.
      if (!n || *n <= 0)
        return failure("--minutes needs minutes above 0, up to 10080, not \"" + v + "\"");
      o.minutes = *n;
    } else if (a == "--data-dir") {
      if (!value(v) || v.empty()) return failure("--data-dir needs a directory");
      o.dataDir = v;
    } else if (a == "--window") {
      if (!value(v)) return failure("--window needs a size such as 960x540");
      const auto size = platform::ParseSizeIn(v, kLeastSide, kMostSide);
      if (!size)
        return failure("--window needs WIDTHxHEIGHT from 200 to 8192 pixels, not \"" + v + "\"");
      o.width = size->first;
      o.height = size->second;
    } else if (a == "--level") {
      if (!value(v)) return failure("--level needs a level number");
      auto n = ParseNumberIn<int>(v, 1, kLevels);
      if (!n) return failure("--level needs a level from 1 to 66, not \"" + v + "\"");
      o.startLevel = *n;
    } else if (a == "--coins") {
      if (!value(v)) return failure("--coins needs a number of coins");
      auto n = ParseNumberIn<int>(v, 0, std::numeric_limits<int>::max());
      if (!n) return failure("--coins needs a whole number of coins from 0, not \"" + v + "\"");
      o.startCoins = *n;
    } else if (a == "--script") {
      if (!value(v) || v.empty()) return failure("--script needs a file");
      o.scriptFile = v;
    } else if (a == "--declare") {
      if (!value(v) || v.empty()) return failure("--declare needs a text");
      // Adds to a list where the other options overwrite: `--declare a --declare b` keeps both,
      // while of two seeds the last one holds.
      o.declaredErrors.push_back(v);
    } else {
      return failure("unknown option \"" + a + "\"");
    }
  }
  // Only a nonzero count is tested, so `--coins 0` passes without a level.
  if (o.startCoins != 0 && o.startLevel == 0) return failure("--coins needs --level");
  return {o, "", false, 0};
}

}  // namespace monkey
