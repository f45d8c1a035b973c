#pragma once
// The random player ("monkey"): plays the whole game headless on the virtual
// clock from its first scene, with the default simulated ads, by the input
// a player gives - presses and releases at screen points and swipes, through
// the interface as the window delivers them, and the back key - never by
// calling the game's controllers. Each step it picks, by its seed, a button
// or ad control it can see, a point anywhere, a swipe (from a vehicle of
// the puzzle, or anywhere), the back key or a pause, and plays it.
//
// After every step it checks: nothing threw; no error was logged but those
// declared; the save file verifies; coins go down only for something
// gained in the same step (a pack, a power-up, cash, a hint, a challenge
// entered, a lot purchase), and the level, the packs owned and the lot
// purchases never, except by a reset it pressed; something can still be
// pressed or swiped, and the state still changes now and then; in a level,
// once nothing drives, the position can still be won (the level model's
// search) or RESTART is on screen. What fails is a finding.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace monkey {

struct MonkeyOptions {
  std::uint64_t seed = 1;
  // Game time to play, minutes.
  double minutes = 3;
  // The game's data directory; it should start empty.
  std::string dataDir;
  // 0: a new player. Else a player who played before, at this level with
  // `startCoins` (from level 31 the lot-management mode is open).
  int startLevel = 0;
  int startCoins = 0;
  // The screen, pixels.
  int width = 540;
  int height = 960;
  // Error lines containing one of these are expected, not findings.
  std::vector<std::string> declaredErrors;
  // The state unchanged this long despite the steps is a soft-lock, seconds.
  double stallSeconds = 90;
  // When set, the events played are written here as an input script
  // (platform/input_script.h) for the window to replay.
  std::string scriptFile;
};

struct Finding {
  int step = 0;
  double seconds = 0;
  std::string scene;
  std::string what;
};

struct MonkeyReport {
  int steps = 0;
  double gameMinutes = 0;
  // Steps begun on each scene.
  std::map<std::string, int> scenes;
  // Steps of each kind: "button", "point", "swipe", "vehicle swipe", "back", "pause".
  std::map<std::string, int> actions;
  // Levels whose position the search checked, and how often.
  int positionsChecked = 0;
  int resetsPressed = 0;
  std::vector<Finding> findings;
  // The world after every step, hashed (state_digest.h): the same seed
  // must give the same digest on every run and every build.
  std::uint64_t digest = 0;
};

MonkeyReport RunMonkey(const MonkeyOptions& options);

// The report in a few lines, for people.
std::string Describe(const MonkeyReport& report);

}  // namespace monkey
