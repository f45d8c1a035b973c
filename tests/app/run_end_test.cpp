// What the real executable has done by the time it says how a run ended.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <nlohmann/json.hpp>
#include <string>

#include "ads/analytics/analytics_events.h"
#include "platform/files.h"
#include "support/temp_dir.h"

namespace {

// Starts the game headless on `dataDir` with `args`, with SLOW_FSYNC_LIBRARY
// preloaded, and kills it with SIGKILL as soon as it prints a line starting
// with `line`; returns whether that line came.
bool killOnLine(const std::string& dataDir, const std::string& args, const std::string& line) {
  int out[2];
  if (pipe(out) != 0) return false;
  const pid_t pid = fork();
  if (pid == 0) {
    dup2(out[1], STDOUT_FILENO);
    close(out[0]);
    close(out[1]);
    setenv("LD_PRELOAD", SLOW_FSYNC_LIBRARY, 1);
    const std::string cmd =
        std::string(ZAZURIR_BINARY) + " --headless --data-dir " + dataDir + " " + args;
    execl("/bin/sh", "sh", "-c", ("exec " + cmd + " 2>/dev/null").c_str(), nullptr);
    _exit(127);
  }
  close(out[1]);
  FILE* in = fdopen(out[0], "r");
  bool seen = false;
  char buffer[512];
  while (!seen && fgets(buffer, sizeof buffer, in)) seen = std::string(buffer).rfind(line, 0) == 0;
  kill(pid, SIGKILL);
  fclose(in);
  int status = 0;
  waitpid(pid, &status, 0);
  return seen;
}

// A harness that killed the game on its "won" line found the old save in 172
// of 3,600 runs: the line came before the save was on the disk. With every
// flush to the disk slowed down, the line still comes only after it.
TEST(RunEnd, AWonLevelIsSavedBeforeTheLineSaysSo) {
  testing_support::TempDir dir;
  ASSERT_TRUE(killOnLine(dir.path(), "--level 1 --autoplay", "level 1: won"));
  const auto text = platform::ReadFile(dir.file("SavedGame.json"));
  ASSERT_TRUE(text) << "no save file";
  const auto save = nlohmann::json::parse(*text);
  EXPECT_EQ(save["ParkingLevel"], 2) << *text;
  EXPECT_GT(save["Coins"].get<int>(), 0) << *text;
}

// The completion event waits 0.6 s before it is sent; a headless autoplay
// ended sooner and the event was never reported.
TEST(RunEnd, TheCompletionEventOfAnAutoplayedLevelIsReported) {
  testing_support::TempDir dir;
  const std::string cmd =
      std::string(ZAZURIR_BINARY) + " --headless --level 1 --autoplay --data-dir " + dir.path();
  ASSERT_EQ(std::system((cmd + " > /dev/null 2>&1").c_str()), 0);
  const std::string events = platform::ReadFile(dir.file("analytics.jsonl")).value_or("");
  EXPECT_NE(events.find("\"name\":\"" + analytics_events::LevelCompletedEvent(1) + "\""),
            std::string::npos)
      << events;
}

}  // namespace
