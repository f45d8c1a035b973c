// The system's request to end (SIGTERM, as a desktop sends at log-out) on
// every screen of the real executable, headless: within a second the game
// has saved and exited with 0, whatever it was doing. (The splash is over
// in a blink of the headless clock; the window's test ends one.)
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>

#include "game_run.h"
#include "platform/files.h"
#include "platform/world.h"
#include "progress/gsf_save_load.h"
#include "progress/load_progress.h"
#include "support/log_capture.h"
#include "support/temp_dir.h"

namespace {

using Clock = std::chrono::steady_clock;

struct Ended {
  bool inTime = false;
  int exitCode = -1;
  std::string output;
};

// Starts the game with `args`, sends SIGTERM once it has run `after`
// seconds, and waits at most `limit` seconds for it to end (killing it then).
Ended terminate(const std::string& args, double after, double limit) {
  const SpawnedGame game = SpawnGame(std::string(ZAZURIR_BINARY) + " " + args);
  if (game.pid < 0) return {};
  const pid_t pid = game.pid;
  std::this_thread::sleep_for(std::chrono::duration<double>(after));
  kill(pid, SIGTERM);
  const auto asked = Clock::now();
  Ended e;
  int status = 0;
  while (waitpid(pid, &status, WNOHANG) == 0) {
    if (Clock::now() - asked > std::chrono::duration<double>(limit)) {
      kill(pid, SIGKILL);
      waitpid(pid, &status, 0);
      break;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  e.inTime = Clock::now() - asked <= std::chrono::duration<double>(limit);
  e.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  char buffer[4096];
  for (ssize_t n; (n = read(game.output, buffer, sizeof buffer)) > 0;) e.output.append(buffer, n);
  close(game.output);
  return e;
}

TEST(Termination, OnEveryScreenTheGameSavesAndExitsWithZeroWithinASecond) {
  for (const char* scene :
       {"Consent", "MainMenu", "LevelSelection", "ZazurirEvu", "LotManagementAStar"}) {
    SCOPED_TRACE(scene);
    testing_support::TempDir dir;
    // Frames enough for hours: only the signal ends the run.
    const Ended e = terminate(
        "--headless --frames 2000000000 --data-dir " + dir.path() + " --scene " + scene, 0.4, 1.0);
    EXPECT_TRUE(e.inTime) << e.output;
    EXPECT_EQ(e.exitCode, 0) << e.output;
    EXPECT_NE(e.output.find(std::string("on scene \"") + scene + "\""), std::string::npos);
    if (std::string(scene) == "Consent") {
      // Nothing loaded yet, nothing to save, and no claim that it was.
      EXPECT_NE(e.output.find("ended by SIGTERM\n"), std::string::npos) << e.output;
      continue;
    }
    EXPECT_NE(e.output.find("ended by SIGTERM, the progress saved"), std::string::npos) << e.output;
    testing_support::LogCapture log;
    platform::World reader(platform::WorldOptions{dir.path()});
    LoadProgressRecord(reader);
    EXPECT_TRUE(platform::FileExists(dir.file(GSF_SaveLoad::kSaveFileName)));
    EXPECT_FALSE(log.contains(GSF_SaveLoad::kModificationWarning)) << "the save does not verify";
  }
}

TEST(Termination, AProgressThatCannotBeSavedIsNotCalledSaved) {
  // The save path is a directory: the game plays on with its progress in
  // memory, and the end by the system says it was lost.
  testing_support::TempDir dir;
  ASSERT_TRUE(std::filesystem::create_directory(dir.file(GSF_SaveLoad::kSaveFileName)));
  const Ended e = terminate(
      "--headless --frames 2000000000 --data-dir " + dir.path() + " --scene MainMenu", 0.4, 1.0);
  EXPECT_TRUE(e.inTime) << e.output;
  EXPECT_EQ(e.output.find("the progress saved"), std::string::npos) << e.output;
  EXPECT_NE(e.output.find("ended by SIGTERM, the progress NOT saved"), std::string::npos)
      << e.output;
  EXPECT_EQ(e.exitCode, 1);
}

}  // namespace
