/*
 * Checks how ParseCommandLine turns an argument list into either a filled options value or a
 * refusal. A good line leaves r.options set; a bad one leaves it empty and carries a message with
 * exit code 2. Help also leaves the options empty, but with code 0 and its text meant for stdout.
 * The last test changes the process environment, on which the default data directory depends.
 */
#include "app/command_line.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

TEST(CommandLine, ReadsEveryOption) {
  auto r =
      ParseCommandLine({"--headless", "--frames", "120", "--data-dir", "/tmp/x", "--scene",
                        "ZazurirEvu", "--seed", "42", "--level", "7", "--ads-config", "a.json"});
  ASSERT_TRUE(r.options);
  EXPECT_TRUE(r.options->headless);
  EXPECT_EQ(r.options->frames, 120);
  EXPECT_EQ(r.options->dataDir, "/tmp/x");
  EXPECT_EQ(r.options->scene, "ZazurirEvu");
  EXPECT_EQ(r.options->seed, 42u);
  EXPECT_EQ(r.options->level, 7);
  EXPECT_EQ(r.options->adsConfig, "a.json");
  // Parsed apart from the list above because --lot is refused beside --level; --autoplay is
  // likewise refused when given alone, hence the lot on the next line.
  EXPECT_EQ(ParseCommandLine({"--lot", "3"}).options->lot, 3);
  EXPECT_TRUE(ParseCommandLine({"--lot", "5", "--autoplay"}).options->autoplay);
}

TEST(CommandLine, TheWindowSizeIsWidthByHeight) {
  auto r = ParseCommandLine({"--window", "960x540"});
  ASSERT_TRUE(r.options);
  EXPECT_EQ(r.options->windowWidth, 960);
  EXPECT_EQ(r.options->windowHeight, 540);
}

TEST(CommandLine, BadInputGivesOneLineAndExitCodeTwo) {
  const std::vector<std::vector<std::string>> cases = {
      {"--frobnicate"},
      {"--frames"},
      {"--frames", "ten"},
      {"--frames", "-1"},
      {"--frames", "5x"},
      {"--seed", "abc"},
      {"--level", "0"},
      {"--level", "67"},
      {"--challenge", "11"},
      {"--data-dir"},
      {"--scene", ""},
      {"--level", "3", "--challenge", "2"},
      {"--autoplay"},
      {"--autoplay-hints"},
      {"--level", "3", "--scramble", "5"},
      {"--level", "3", "--autoplay-hints", "--scramble", "-1"},
      {"--level", "3", "--autoplay-hints", "--autoplay"},
      {"--window", "960"},
      {"--window", "0x540"},
      {"--window", "960x540", "--headless"},
      {"--lot"},
      {"--lot", "0"},
      {"--lot", "2", "--level", "3"},
      {"--lot", "x"},
      // "nan" passed every range check and was taken as 0.
      {"--screenshot", "a.png", "--after", "nan"},
      {"--screenshot", "a.png", "--after", "-nan"},
      {"--screenshot", "a.png", "--after", "inf"},
      {"--screenshot", "a.png", "--after", "1e400"},
  };
  for (const auto& args : cases) {
    // Names a failing row by its last argument, so no row may be empty.
    SCOPED_TRACE(args.back());
    auto r = ParseCommandLine(args);
    EXPECT_FALSE(r.options);
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_FALSE(r.toStdout);
    EXPECT_EQ(r.message.find('\n'), std::string::npos);
    // rfind from position 0 can match only at the start, which makes this a prefix test.
    EXPECT_EQ(r.message.rfind("zazurir: ", 0), 0u);
  }
}

TEST(CommandLine, HelpGoesToStdoutAndSucceeds) {
  // "--frames 3" is valid by itself, yet asking for help leaves no options to run with.
  auto r = ParseCommandLine({"--frames", "3", "--help"});
  EXPECT_FALSE(r.options);
  EXPECT_EQ(r.exitCode, 0);
  EXPECT_TRUE(r.toStdout);
  EXPECT_NE(r.message.find("--headless"), std::string::npos);
}

TEST(CommandLine, DataDirectoryDefaultsToTheXdgPlace) {
  setenv("XDG_DATA_HOME", "/srv/data", 1);
  EXPECT_EQ(DefaultDataDirectory(), "/srv/data/zazurir");
  // XDG_DATA_HOME has to go before the HOME fallback can show. HOME stays changed afterwards, and
  // the last check here relies on it.
  unsetenv("XDG_DATA_HOME");
  setenv("HOME", "/home/p", 1);
  EXPECT_EQ(DefaultDataDirectory(), "/home/p/.local/share/zazurir");
  EXPECT_EQ(ParseCommandLine({}).options->dataDir, "/home/p/.local/share/zazurir");
}

}  // namespace
