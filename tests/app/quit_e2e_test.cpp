// Quitting the game in its window (the real binary under a virtual X
// display): the system's SIGTERM ends it at once with 0 and a saved game,
// with a question or panel up or not; the player's own close asks first,
// and a second close quits. Skips itself without a display.
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <string>
#include <thread>

#include "game_run.h"
#include "picture.h"
#include "platform/files.h"
#include "support/temp_dir.h"

namespace {

using Clock = std::chrono::steady_clock;
using Seconds = std::chrono::duration<double>;

// Seconds a windowed start may take on a loaded machine before the test gives up.
constexpr double kStartLimit = 60;

struct Launched {
  bool started = false;  // the awaited line came
  bool endedInTime = false;
  int exitCode = -1;
  std::string output;
};

// Starts the game with `args` and `script` (input-script lines); once it
// has printed a line holding `line`, waits `after` seconds and sends
// SIGTERM (unless `signal` is off), then waits `limit` seconds for the end.
Launched play(const testing_support::TempDir& dir, const std::string& args,
              const std::string& script, const std::string& line, double after, double limit,
              bool signal = true) {
  Launched run;
  // Ads that never fill: none covers a screen the test is looking at.
  platform::WriteFileAtomically(dir.file("no_ads.json"), R"({"defaults": {"fillRate": 0}})");
  std::string all =
      "--data-dir " + dir.path() + " --ads-config " + dir.file("no_ads.json") + " " + args;
  if (!script.empty()) {
    platform::WriteFileAtomically(dir.file("script.txt"), script);
    all += " --input-script " + dir.file("script.txt");
  }
  // Line-buffered, so that the awaited line arrives when it is printed.
  const SpawnedGame game = SpawnGame("stdbuf -oL " + std::string(ZAZURIR_BINARY) + " " + all);
  if (game.pid < 0) return run;
  const pid_t pid = game.pid;
  const int out = game.output;
  char buffer[1024];
  const auto begun = Clock::now();
  while (!run.started && Clock::now() - begun < Seconds(kStartLimit)) {
    pollfd ready{out, POLLIN, 0};
    if (poll(&ready, 1, 100) <= 0) continue;
    const ssize_t n = read(out, buffer, sizeof buffer);
    if (n <= 0) break;
    run.output.append(buffer, static_cast<size_t>(n));
    run.started = run.output.find(line) != std::string::npos;
  }
  std::this_thread::sleep_for(Seconds(after));
  if (signal) kill(pid, SIGTERM);
  const auto asked = Clock::now();
  int status = 0;
  while (waitpid(pid, &status, WNOHANG) == 0) {
    if (Clock::now() - asked > Seconds(limit)) {
      kill(pid, SIGKILL);
      waitpid(pid, &status, 0);
      break;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  run.endedInTime = Clock::now() - asked <= Seconds(limit);
  run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  for (ssize_t n; (n = read(out, buffer, sizeof buffer)) > 0;)
    run.output.append(buffer, static_cast<size_t>(n));
  close(out);
  return run;
}

bool onScene(const Launched& r, const char* scene) {
  return r.output.find(std::string("on scene \"") + scene + "\"") != std::string::npos;
}

// A later launch: the consent was given before.
void consented(const testing_support::TempDir& dir) {
  platform::WriteFileAtomically(dir.file("prefs.json"), R"({"IsFirsttime": {"int": 1}})");
}

struct Case {
  const char* what;
  std::string args, script, line;
  double after;
  const char* scene;
};

TEST(WindowQuit, SigtermEndsTheGameWithinASecondWithZeroOnEveryScreen) {
  // Each run starts on its screen (the script's times count from the start)
  // and is ended a second after the back key opened what it opens. The
  // menu's case is the one a window library's own signal handling loses:
  // there the close it makes of SIGTERM opens the exit dialog.
  const Case cases[] = {
      {"the splash", "", "", "window:", 1.2, "SplashScreen"},
      {"the menu", "--scene MainMenu", "", "menu_started", 1.5, "MainMenu"},
      {"the puzzle's pause panel", "--level 1", "2 back\n", "pj_level_started1", 2, "ZazurirEvu"},
      {"the lot's exit question", "--lot 1", "2 back\n", "lm_startedlvl_1", 2,
       "LotManagementAStar"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    testing_support::TempDir dir;
    consented(dir);
    const Launched r = play(dir, c.args, c.script, c.line, c.after, 1.0);
    if (r.output.find("no window") != std::string::npos) GTEST_SKIP() << r.output;
    ASSERT_TRUE(r.started) << r.output;
    EXPECT_TRUE(r.endedInTime) << r.output;
    EXPECT_EQ(r.exitCode, 0) << r.output;
    EXPECT_NE(r.output.find("ended by SIGTERM, the progress saved"), std::string::npos) << r.output;
    EXPECT_TRUE(onScene(r, c.scene)) << r.output;
    EXPECT_TRUE(platform::FileExists(dir.file("SavedGame.json")));
  }
}

TEST(WindowQuit, ThePlayersCloseAsksFirstAndASecondCloseQuits) {
  {
    // The consent screen, closed once: the question is up over the dialog.
    testing_support::TempDir dir;
    platform::WriteFileAtomically(dir.file("close.txt"), "1.5 close\n");
    GameRun r = RunGame("--data-dir " + dir.path() + " --screenshot " + dir.file("asked.png") +
                        " --after 2.5 --input-script " + dir.file("close.txt"));
    if (r.output.find("no window") != std::string::npos) GTEST_SKIP() << r.output;
    ASSERT_EQ(r.exitCode, 0) << r.output;
    EXPECT_TRUE(onScene({true, true, 0, r.output}, "Consent")) << r.output;
    const Picture shot = LoadPicture(dir.file("asked.png"));
    ASSERT_EQ(shot.width, 540);
    // The question's red EXIT, right of the centre below it (540 x 960).
    const uint8_t* exit = shot.at(370, 960 - 390);
    EXPECT_GT(exit[0], exit[1] + 60) << "no EXIT button where the question shows it";
  }
  // The lot, closed twice: the first asks, the second quits.
  testing_support::TempDir dir;
  consented(dir);
  const Launched r = play(dir, "--lot 1", "2 close\n3 close\n", "lm_startedlvl_1", 0, 30, false);
  ASSERT_TRUE(r.started) << r.output;
  EXPECT_EQ(r.exitCode, 0) << r.output;
  EXPECT_TRUE(onScene(r, "LotManagementAStar")) << r.output;
  EXPECT_EQ(r.output.find("ended by SIGTERM"), std::string::npos);
}

}  // namespace
