/*
 * Collects one row per frame and writes the rows out as text. A row is added when the frame's work
 * is done, but its processor time is filled in by the next begin, so the two calls are meant to
 * alternate.
 */
#include "platform/window/frame_record.h"

#include <time.h>

#include <cstdio>
#include <memory>

namespace platform {

namespace {

double Milliseconds(clockid_t clock) {
  timespec t{};
  clock_gettime(clock, &t);
  return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) * 1e-6;
}

}  // namespace

void FrameRecorder::begin() {
  const double cpu = Milliseconds(CLOCK_PROCESS_CPUTIME_ID);
  // Skipped when no row was added since the last begin, so a time already filled in is not
  // overwritten. With 3 rows and timed_ at 2, the row at index 2 gets its time.
  if (open_ && frames_.size() > timed_) {
    frames_.back().cpuMs = cpu - cpuStart_;
    timed_ = frames_.size();
  }
  cpuStart_ = cpu;
  workStart_ = Milliseconds(CLOCK_MONOTONIC);
  open_ = true;
}

void FrameRecorder::workDone(bool drawn) {
  if (!open_) return;
  frames_.push_back({Milliseconds(CLOCK_MONOTONIC) - workStart_, 0, drawn});
}

bool FrameRecorder::write(const std::string& path, std::string* error) const {
  std::unique_ptr<FILE, int (*)(FILE*)> f(std::fopen(path.c_str(), "w"), std::fclose);
  if (!f) {
    if (error) *error = "cannot write " + path;
    return false;
  }
  std::fprintf(f.get(), "# work_ms cpu_ms drawn\n");
  // A last frame whose next one never began has no processor time.
  for (size_t i = 0; i < timed_; ++i)
    std::fprintf(f.get(), "%.4f %.4f %d\n", frames_[i].workMs, frames_[i].cpuMs,
                 frames_[i].drawn ? 1 : 0);
  return std::fflush(f.get()) == 0;
}

}  // namespace platform
