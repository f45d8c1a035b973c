/*
 * Takes over the engine's log sink for its lifetime and stores the lines in order for the queries
 * to search. In strict mode its end turns unexpected errors into test failures.
 */
#include "support/log_capture.h"

#include <gtest/gtest.h>

namespace testing_support {

LogCapture::LogCapture() {
  platform::Debug::SetEcho(false);
  // The sink captures this, so the object must stay in place until the destructor clears it.
  platform::Debug::SetSink([this](platform::LogLevel level, const std::string& text) {
    lines_.push_back({level, text});
  });
}

LogCapture::~LogCapture() {
  if (strict_)
    for (const auto& l : lines_)
      if (l.level == platform::LogLevel::Error && !expected(l.text))
        ADD_FAILURE() << "error logged during the scene: " << l.text;
  // These are fixed values, not the state found at construction, so captures do not nest.
  platform::Debug::SetSink(nullptr);
  platform::Debug::SetEcho(true);
  platform::Debug::SetLogEnabled(true);
}

bool LogCapture::expected(const std::string& text) const {
  for (const auto& f : expected_)
    if (text.find(f) != std::string::npos) return true;
  return false;
}

bool LogCapture::contains(const std::string& fragment) const {
  for (const auto& l : lines_)
    if (l.text.find(fragment) != std::string::npos) return true;
  return false;
}

bool LogCapture::contains(platform::LogLevel level, const std::string& fragment) const {
  for (const auto& l : lines_)
    if (l.level == level && l.text.find(fragment) != std::string::npos) return true;
  return false;
}

int LogCapture::count(platform::LogLevel level) const {
  int n = 0;
  for (const auto& l : lines_) n += l.level == level;
  return n;
}

}  // namespace testing_support
