#pragma once
// A world with its own data directory and a captured log, for tests of the
// progress record and its save file.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/world.h"
#include "progress/save_data.h"
#include "support/log_capture.h"
#include "support/temp_dir.h"

namespace progress_testing {

class ProgressTest : public ::testing::Test {
 protected:
  testing_support::TempDir dir;
  testing_support::LogCapture log;
  platform::World world{platform::WorldOptions{dir.path()}};

  std::string savePath() const;
  // The rejected files kept beside the save, oldest first.
  std::vector<std::string> rejectedFiles() const;
  // The bytes of the newest rejected file ("" when none).
  std::string lastRejectedText() const;
  // The save file's bytes ("" when missing).
  std::string fileText() const;
  nlohmann::ordered_json fileJson() const;
  void writeFileText(const std::string& text) const;
  // Runs the entry points' loading procedure and returns the new live record.
  SaveData& loadRecord();
  // Publishes `record` as the live one and saves it.
  void saveRecord(const SaveData& record);
};

// A record whose every field differs from its construction value and from
// every other field, lists of a few entries each.
SaveData SampleRecord();
// All stored fields except the hash, as text: equal texts mean equal records.
std::string FieldsOf(const SaveData& record);

}  // namespace progress_testing
