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

 private:
  std::vector<Line> lines_;
};

}  // namespace testing_support
