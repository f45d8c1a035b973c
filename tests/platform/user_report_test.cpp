// The local user-report client: reports in the data directory, crash notes
// left by a dying process and announced by the next run.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <stdexcept>
#include <thread>

#include "platform/files.h"
#include "platform/log.h"
#include "platform/reports/user_report_client.h"
#include "platform/world.h"
#include "support/log_capture.h"
#include "support/temp_dir.h"

namespace {

using platform::UserReportClient;

// The directory is listed through an error code, so a missing one yields an empty list instead of
// an exception. The order is whatever the file system gives, so only the count can be relied on.
std::vector<std::string> reportFolders(const std::string& reports) {
  std::vector<std::string> out;
  std::error_code ec;
  for (const auto& e : std::filesystem::directory_iterator(reports, ec))
    if (e.is_directory()) out.push_back(e.path().string());
  return out;
}

TEST(UserReport, AReportHoldsTheVersionTheLastLogLinesAndCopiesOfTheNamedFiles) {
  testing_support::LogCapture log;
  testing_support::TempDir dir;
  ASSERT_TRUE(platform::WriteFileAtomically(dir.file("save.json"), "{\"coins\": 3}"));
  UserReportClient client;
  EXPECT_FALSE(client.SendReport()) << "not configured";
  // missing.json is never created: a named file that is absent must be left out without failing
  // the report.
  client.Configure(dir.path(), {"9.8", {"save.json", "missing.json"}});
  platform::Debug::LogWarning("the level did not load");
  const auto folder = client.SendReport("pressed in the settings");
  ASSERT_TRUE(folder);
  const std::string report = platform::ReadFile(*folder + "/report.txt").value_or("");
  EXPECT_NE(report.find("version: 9.8"), std::string::npos) << report;
  EXPECT_NE(report.find("time: "), std::string::npos);
  EXPECT_NE(report.find("warning: the level did not load"), std::string::npos) << report;
  EXPECT_EQ(platform::ReadFile(*folder + "/save.json"), "{\"coins\": 3}");
  EXPECT_FALSE(platform::FileExists(*folder + "/missing.json"));
  // Two reports in the same second do not overwrite each other.
  EXPECT_NE(client.SendReport(), folder);
  // An empty result from the second SendReport would also differ from the first folder, so this
  // count is what proves that a second report was written.
  EXPECT_EQ(reportFolders(dir.file("reports")).size(), 2u);
}

TEST(UserReport, TheNextRunTellsWhereTheLastReportIs) {
  testing_support::LogCapture log;
  testing_support::TempDir dir;
  std::string folder;
  {
    // The inner scope destroys this client before the next is configured on the same directory, as
    // a run that has ended.
    UserReportClient first;
    first.Configure(dir.path(), {"1", {}});
    folder = first.SendReport().value_or("");
  }
  UserReportClient next;
  next.Configure(dir.path(), {"1", {}});
  EXPECT_TRUE(log.contains("the last problem report is at " + folder));
}

// A child process configures the client and dies as `die` makes it.
void crashInChild(const std::string& dataDir, void (*die)()) {
  // The crash needs a process of its own, as a fatal signal here would end the whole test program.
  const pid_t pid = fork();
  ASSERT_GE(pid, 0);
  if (pid == 0) {
    platform::Debug::SetEcho(false);
    UserReportClient client;
    client.Configure(dataDir, {"7.7", {}});
    die();
    // Reached only when `die` returns: the child then leaves with a normal status, without running
    // the remaining tests, and the parent's signal check fails.
    _exit(0);
  }
  int status = 0;
  waitpid(pid, &status, 0);
  EXPECT_TRUE(WIFSIGNALED(status)) << "the crash still ends the process";
}

TEST(UserReport, AFatalSignalOrAnUncaughtExceptionLeavesANoteTheNextRunAnnounces) {
  // `what` is both the trace label and the text the note must contain; the lambdas capture
  // nothing, so they convert to plain function pointers.
  struct Case {
    const char* what;
    void (*die)();
  };
  for (Case c : {Case{"SIGSEGV", [] { std::raise(SIGSEGV); }},
                 Case{"uncaught exception: the wheels came off",
                      // Escaping a thread's function, as it would escape the game's loop.
                      [] {
                        // An exception leaving a thread's function calls std::terminate, which
                        // aborts. Thrown straight from `die`, it would unwind into GoogleTest,
                        // which by default catches it, and the child would not die.
                        std::thread([] { throw std::runtime_error("the wheels came off"); }).join();
                      }}}) {
    SCOPED_TRACE(c.what);
    testing_support::LogCapture log;
    testing_support::TempDir dir;
    crashInChild(dir.path(), c.die);
    const std::string notePath = dir.file("reports/crash-note.txt");
    // Read before the next client is configured, since Configure removes the note from this path.
    const std::string note = platform::ReadFile(notePath).value_or("");
    EXPECT_NE(note.find("crash of version 7.7"), std::string::npos) << note;
    EXPECT_NE(note.find(c.what), std::string::npos) << note;
    UserReportClient next;
    next.Configure(dir.path(), {"7.7", {}});
    EXPECT_TRUE(log.contains(platform::LogLevel::Warning, "the last run crashed; its note is at"));
    EXPECT_FALSE(platform::FileExists(notePath)) << "announced once";
  }
}

// In a crash loop several runs die within one second; each note once took
// the same name and the last one overwrote the others.
TEST(UserReport, CrashNotesOfOneSecondEachKeepANameOfTheirOwn) {
  testing_support::LogCapture log;
  testing_support::TempDir dir;
  constexpr int kCrashes = 4;
  for (int i = 0; i < kCrashes; ++i) {
    crashInChild(dir.path(), [] { std::raise(SIGSEGV); });
    // Configuring between crashes takes each note off its fixed name, so the next crash starts
    // with that name free.
    UserReportClient next;
    next.Configure(dir.path(), {"7.7", {}});
  }
  std::vector<std::string> notes;
  // The prefix test passes over crash-note.txt, which goes on with "n" where a "2" is wanted. Two
  // notes sharing a name would leave fewer than four files.
  for (const auto& entry : std::filesystem::directory_iterator(dir.file("reports")))
    if (entry.path().filename().string().rfind("crash-2", 0) == 0)
      notes.push_back(platform::ReadFile(entry.path().string()).value_or(""));
  ASSERT_EQ(notes.size(), static_cast<size_t>(kCrashes));
  for (const std::string& note : notes) EXPECT_NE(note.find("SIGSEGV"), std::string::npos) << note;
}

TEST(UserReport, OneClientPerWorldWithoutADataDirectoryWritesNothing) {
  platform::World world;
  UserReportClient& client = UserReportClient::of(world);
  EXPECT_EQ(&client, &UserReportClient::of(world));
  // An empty directory still counts as configured, yet SendReport returns nothing.
  client.Configure("", {"1", {}});
  EXPECT_TRUE(client.configured());
  EXPECT_FALSE(client.SendReport());
}

}  // namespace
