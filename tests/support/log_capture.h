#pragma once
// Collects the engine's log lines for a test and keeps stderr quiet.
#include <string>
#include <vector>

#include "platform/log.h"

namespace testing_support {

class LogCapture {
 public:
  LogCapture();
  ~LogCapture();
  struct Line {
    platform::LogLevel level;
    std::string text;
  };
  const std::vector<Line>& lines() const { return lines_; }
  bool contains(const std::string& fragment) const;
  bool contains(platform::LogLevel level, const std::string& fragment) const;
  int count(platform::LogLevel level) const;

  // Strict mode, for scene tests: when the capture ends, every error line
  // that no expected fragment matches fails the running test, so a scene
  // that quietly logs an error (an unknown operation name, a missing
  // reference) does not pass.
  void failOnUnexpectedErrors() { strict_ = true; }
  void expectError(std::string fragment) { expected_.push_back(std::move(fragment)); }

 private:
  bool expected(const std::string& text) const;

  std::vector<Line> lines_;
  std::vector<std::string> expected_;
  bool strict_ = false;
};

}  // namespace testing_support
