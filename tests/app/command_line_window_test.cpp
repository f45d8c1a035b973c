// The windowed game's options on the command line.
#include <gtest/gtest.h>

#include "app/command_line.h"

namespace {

TEST(WindowCommandLine, ScreenshotAfterAndInputScriptAreRead) {
  auto r = ParseCommandLine({"--screenshot", "shot.png", "--after", "2.5", "--input-script",
                             "moves.txt", "--frame-times", "costs.txt"});
  ASSERT_TRUE(r.options) << r.message;
  EXPECT_EQ(r.options->screenshot, "shot.png");
  // The delay is an optional inside the options, so it is checked before the dereference below;
  // ASSERT ends the test where EXPECT would go on.
  ASSERT_TRUE(r.options->after);
  EXPECT_DOUBLE_EQ(*r.options->after, 2.5);
  EXPECT_EQ(r.options->inputScript, "moves.txt");
  EXPECT_EQ(r.options->frameTimes, "costs.txt");
  auto plain = ParseCommandLine({});
  ASSERT_TRUE(plain.options);
  EXPECT_TRUE(plain.options->screenshot.empty());
  // Unset has to stay distinct from zero, since 0 is itself an accepted delay (the range is 0 to
  // 86400).
  EXPECT_FALSE(plain.options->after);
}

// The rows reach different checks: "--after 1" holds a number in range and is refused only for
// lacking --screenshot, while the "soon" and "-1" rows supply a screenshot so that the value
// itself is what fails.
TEST(WindowCommandLine, BadValuesGiveOneLineAndExitTwo) {
  struct Case {
    std::vector<std::string> args;
    const char* message;
  } cases[] = {
      {{"--screenshot"}, "zazurir: --screenshot needs a file (see --help)"},
      {{"--screenshot", ""}, "zazurir: --screenshot needs a file (see --help)"},
      {{"--screenshot", "a.png", "--after", "soon"},
       "zazurir: --after needs seconds from 0 to 86400, not \"soon\" (see --help)"},
      {{"--screenshot", "a.png", "--after", "-1"},
       "zazurir: --after needs seconds from 0 to 86400, not \"-1\" (see --help)"},
      {{"--after", "1"}, "zazurir: --after needs --screenshot (see --help)"},
      {{"--input-script"}, "zazurir: --input-script needs a file (see --help)"},
      {{"--headless", "--screenshot", "a.png"},
       "zazurir: --screenshot needs the window; it cannot be used with --headless (see --help)"},
      {{"--headless", "--input-script", "s.txt"},
       "zazurir: --input-script needs the window; it cannot be used with --headless (see --help)"},
      {{"--frame-times"}, "zazurir: --frame-times needs a file (see --help)"},
      {{"--headless", "--frame-times", "f.txt"},
       "zazurir: --frame-times needs the window; it cannot be used with --headless (see --help)"},
  };
  for (const Case& c : cases) {
    auto r = ParseCommandLine(c.args);
    EXPECT_FALSE(r.options);
    EXPECT_EQ(r.exitCode, 2);
    // Compares the whole text, quoted value included, so a reworded message must be changed in the
    // table too.
    EXPECT_EQ(r.message, c.message);
  }
}

TEST(WindowCommandLine, TheUsageNamesTheWindowOptions) {
  // Searches for each option together with its value word, one space between, so the usage text
  // must keep that spacing as well as the name.
  for (const char* option :
       {"--screenshot FILE", "--after SECONDS", "--input-script FILE", "--frame-times FILE"})
    EXPECT_NE(UsageText().find(option), std::string::npos) << option;
}

}  // namespace
