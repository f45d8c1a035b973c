#pragma once
// What each windowed frame cost, for the window benchmarks: the work time
// (from the frame's start after the pacing sleep to the return of its swap,
// or to the end of its work when nothing was drawn), the processor time of
// the whole process (every thread, the driver's included) from this frame's
// start to the next one's, and whether it was drawn.
#include <cstddef>
#include <string>
#include <vector>

namespace platform {

struct FrameCost {
  double workMs = 0;
  double cpuMs = 0;
  bool drawn = false;
};

class FrameRecorder {
 public:
  // The frame starts now (the previous one, if any, ends).
  void begin();
  // Its work is done; `drawn`: a picture was presented.
  void workDone(bool drawn);
  const std::vector<FrameCost>& frames() const { return frames_; }
  // One line per frame, "work_ms cpu_ms drawn", after a header line; false
  // and why when the file cannot be written.
  bool write(const std::string& path, std::string* error) const;

 private:
  std::vector<FrameCost> frames_;
  // The frames whose processor time is known (the next one began).
  size_t timed_ = 0;
  double workStart_ = 0, cpuStart_ = 0;
  bool open_ = false;
};

}  // namespace platform
