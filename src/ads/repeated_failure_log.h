#pragma once
// Logs a failure that repeats once per streak. An offer asks the secondary
// network for a rewarded video each time it is looked at, so with no fill
// the same "failed to load" line would come about once a second and push
// everything else out of the last lines a problem report keeps. The first
// failure of a streak is written; the repeats are counted and written as
// one line when the streak ends (a load that succeeds, or another error).
#include <map>
#include <string>

class RepeatedFailureLog {
 public:
  // `line` failed for `placement`.
  void failed(const std::string& placement, const std::string& line);
  // `placement` loaded: ends its streak.
  void succeeded(const std::string& placement);

 private:
  struct Streak {
    std::string line;
    int repeats = 0;
  };
  void end(Streak& streak);

  std::map<std::string, Streak> streaks_;
};
