/*
 * Tracks one streak per placement: an identical line only raises its count, while a different line
 * or a success writes that count out. Four equal failures and a success log the line, then "(3
 * more times)".
 */
#include "ads/repeated_failure_log.h"

#include "platform/log.h"

void RepeatedFailureLog::failed(const std::string& placement, const std::string& line) {
  Streak& streak = streaks_[placement];
  if (streak.line == line) {
    ++streak.repeats;
    return;
  }
  end(streak);
  platform::Debug::Log(line);
  streak = {line, 0};
}

void RepeatedFailureLog::succeeded(const std::string& placement) {
  auto it = streaks_.find(placement);
  if (it == streaks_.end()) return;
  end(it->second);
  streaks_.erase(it);
}

void RepeatedFailureLog::end(Streak& streak) {
  if (streak.repeats > 0)
    platform::Debug::Log(streak.line + " (" + std::to_string(streak.repeats) + " more times)");
  streak.repeats = 0;
}
