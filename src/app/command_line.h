#pragma once
// The executable's options. Parsing never exits by itself: it returns the
// options or the one line to print and the exit code to leave with.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct CommandLine {
  bool headless = false;
  std::optional<long> frames;  // run this many frames, then exit 0
  std::string dataDir;         // empty: the platform default
  std::string scene;           // start scene; empty: the default one
  uint64_t seed = 1;
  std::optional<int> level;      // regular puzzle level 1..66
  std::optional<int> challenge;  // challenge level 1..10
  std::optional<int> lot;        // lot-management level 1..; checked against the assets
  // Play the level's shortest solution through the pointer and report how
  // it ended; needs --level or --challenge. With --lot: keep the lot busy.
  bool autoplay = false;
  // Play by the hints alone after `scramble` seeded random safe swipes, and
  // report whether that won in the scrambled position's minimum.
  bool autoplayHints = false;
  std::optional<int> scramble;
  std::string adsConfig;  // simulated ad networks' behaviour file
  // Windowed only: write a PNG of the game after `after` seconds (default 1)
  // of its real clock, then quit.
  std::string screenshot;
  std::optional<double> after;
  // Windowed only: replay the timed pointer events of this file.
  std::string inputScript;
  // Windowed only: write each frame's work and processor time to this file
  // at the end (for the window benchmarks).
  std::string frameTimes;
  // Windowed only: the window's size in points (default 540 x 960).
  std::optional<int> windowWidth, windowHeight;
};

struct CommandLineResult {
  std::optional<CommandLine> options;
  // When there are no options: what to print, where, and the exit code.
  std::string message;
  bool toStdout = false;
  int exitCode = 0;
};

CommandLineResult ParseCommandLine(const std::vector<std::string>& args);
std::string UsageText();
// $XDG_DATA_HOME/zazurir, else ~/.local/share/zazurir.
std::string DefaultDataDirectory();
