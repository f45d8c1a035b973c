#include "support/log_capture.h"

namespace testing_support {

LogCapture::LogCapture() {
  platform::Debug::SetEcho(false);
  platform::Debug::SetSink(
      [this](platform::LogLevel level, const std::string& text) { lines_.push_back({level, text}); });
}

LogCapture::~LogCapture() {
  platform::Debug::SetSink(nullptr);
  platform::Debug::SetEcho(true);
  platform::Debug::SetLogEnabled(true);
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
