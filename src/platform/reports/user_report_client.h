#pragma once
// The user-report client, local: a report is a folder under "reports/" in
// the data directory holding the time, the version, the last lines of the
// log and copies of the files the app names (its save and preferences).
// Configured once per run; once configured, a fatal signal or an uncaught
// exception leaves a short crash note there, and the next configured run
// logs where the note and the last report are.
#include <optional>
#include <string>
#include <vector>

namespace platform {

class World;

struct UserReportSettings {
  // Shown at the top of every report.
  std::string version;
  // Files of the data directory copied into each report (by name).
  std::vector<std::string> attachments;
};

class UserReportClient {
 public:
  static constexpr const char* kReportsFolder = "reports";
  static constexpr const char* kCrashNoteFile = "crash-note.txt";

  // The client of `world`, made (unconfigured) on first use.
  static UserReportClient& of(World& world);

  bool configured() const { return configured_; }
  // Sets the client up for the data directory `dataDir`; logs the crash
  // note and the newest report a previous run left.
  void Configure(const std::string& dataDir, UserReportSettings settings);
  // Writes a report and returns its folder; nothing when the client is not
  // configured, has no data directory or the files cannot be written.
  std::optional<std::string> SendReport(const std::string& note = {});

  const std::string& reportsDirectory() const { return reportsDir_; }

 private:
  void announceLeftovers() const;
  bool configured_ = false;
  std::string dataDir_;
  std::string reportsDir_;
  UserReportSettings settings_;
  int sent_ = 0;
};

}  // namespace platform
