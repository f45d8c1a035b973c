/*
 * Writes problem reports as folders under the data directory, each with a text file and copies of
 * the configured attachments, and announces at start what an earlier run left there. Configuring
 * comes first: it sets the folder that sending needs, and installs the crash note.
 */
#include "platform/reports/user_report_client.h"

#include <ctime>
#include <filesystem>
#include <memory>

#include "platform/files.h"
#include "platform/log.h"
#include "platform/reports/crash_note.h"
#include "platform/world.h"

namespace platform {

namespace {

// "2026-12-25 15:04:21 UTC": a report is read by a person.
std::string wallClock(const char* format) {
  const std::time_t now = std::time(nullptr);
  std::tm utc{};
  gmtime_r(&now, &utc);
  // Ample for the formats used here, the longest of which gives 23 characters.
  char text[64];
  std::strftime(text, sizeof text, format, &utc);
  return text;
}

// Names carry the time with the year first, so the greatest name is the latest. Crash notes are
// plain files and are passed over; a folder that cannot be opened gives an empty result, not an
// exception.
std::string newestReport(const std::string& reportsDir) {
  std::error_code ec;
  std::string newest;
  for (const auto& entry : std::filesystem::directory_iterator(reportsDir, ec))
    if (entry.is_directory() && entry.path().filename().string() > newest)
      newest = entry.path().filename().string();
  return newest.empty() ? newest : reportsDir + "/" + newest;
}

}  // namespace

UserReportClient& UserReportClient::of(World& world) {
  if (auto client = world.shared<UserReportClient>()) return *client;
  auto client = std::make_shared<UserReportClient>();
  world.setShared(client);
  return *client;
}

void UserReportClient::Configure(const std::string& dataDir, UserReportSettings settings) {
  configured_ = true;
  dataDir_ = dataDir;
  settings_ = std::move(settings);
  if (dataDir_.empty()) return;
  reportsDir_ = dataDir_ + "/" + kReportsFolder;
  // Must come before the crash note is installed, which uses the same path: a note found now is
  // surely an earlier run's.
  announceLeftovers();
  if (MakeDirectories(reportsDir_))
    InstallCrashNote(reportsDir_ + "/" + kCrashNoteFile, "crash of version " + settings_.version);
}

void UserReportClient::announceLeftovers() const {
  const std::string note = reportsDir_ + "/" + kCrashNoteFile;
  if (FileExists(note)) {
    // Kept under its time, so that it is announced once; a crash loop makes
    // several in one second, and each keeps a name of its own.
    const std::optional<std::string> kept =
        RenameToUnusedName(note, reportsDir_ + "/crash-" + wallClock("%Y%m%d-%H%M%S"), ".txt");
    // If the renaming failed, the note is still at its old path, and that is the one named.
    Debug::LogWarning("user report: the last run crashed; its note is at " + kept.value_or(note));
  }
  const std::string last = newestReport(reportsDir_);
  if (!last.empty()) Debug::Log("user report: the last problem report is at " + last);
}

std::optional<std::string> UserReportClient::SendReport(const std::string& note) {
  if (!configured_ || reportsDir_.empty()) return std::nullopt;
  // The counter keeps apart two reports sent within one second, as in report-20261225-150421-1 and
  // -2.
  const std::string dir =
      reportsDir_ + "/report-" + wallClock("%Y%m%d-%H%M%S") + "-" + std::to_string(++sent_);
  if (!MakeDirectories(dir)) return std::nullopt;
  std::string text = "time: " + wallClock("%Y-%m-%d %H:%M:%S UTC") + "\n";
  text += "version: " + settings_.version + "\n";
  if (!note.empty()) text += "note: " + note + "\n";
  text += "log (last lines):\n";
  for (const std::string& line : Debug::RecentLines()) text += "  " + line + "\n";
  std::string error;
  if (!WriteFileAtomically(dir + "/report.txt", text, &error)) {
    Debug::LogWarning("user report: cannot write " + dir + ": " + error);
    return std::nullopt;
  }
  // Attachment names are relative to the data directory. One that cannot be read is left out, and
  // the report still counts as sent.
  for (const std::string& name : settings_.attachments)
    if (auto content = ReadFile(dataDir_ + "/" + name))
      WriteFileAtomically(dir + "/" + name, *content);
  Debug::Log("user report: written to " + dir);
  return dir;
}

}  // namespace platform
