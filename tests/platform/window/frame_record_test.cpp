// What the window benchmarks read of each frame.
#include "platform/window/frame_record.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <thread>

#include "support/temp_dir.h"

namespace {

TEST(FrameRecorder, EachFrameHasItsWorkItsProcessorTimeAndWhetherItWasDrawn) {
  platform::FrameRecorder costs;
  costs.workDone(true);  // before any frame began: nothing
  for (int i = 0; i < 3; ++i) {
    costs.begin();
    // Work the processor can see.
    volatile double x = 0;
    for (int k = 0; k < 200000; ++k) x = x + k * 0.5;
    costs.workDone(i != 1);
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  costs.begin();
  ASSERT_EQ(costs.frames().size(), 3u);
  for (const platform::FrameCost& f : costs.frames()) {
    EXPECT_GT(f.workMs, 0);
    // The sleep after the work is wall time, not processor time.
    EXPECT_GT(f.cpuMs, 0);
  }
  EXPECT_FALSE(costs.frames()[1].drawn);
  testing_support::TempDir dir;
  std::string error;
  ASSERT_TRUE(costs.write(dir.file("costs.txt"), &error)) << error;
  std::ifstream in(dir.file("costs.txt"));
  std::string header, line;
  std::getline(in, header);
  EXPECT_EQ(header, "# work_ms cpu_ms drawn");
  int lines = 0, drawn = 0;
  while (std::getline(in, line)) {
    double work = 0, cpu = 0;
    int d = -1;
    std::istringstream(line) >> work >> cpu >> d;
    EXPECT_GT(work, 0) << line;
    drawn += d;
    ++lines;
  }
  // Every frame whose next one began.
  EXPECT_EQ(lines, 3);
  EXPECT_EQ(drawn, 2);
  EXPECT_FALSE(costs.write(dir.file("no/such/dir/costs.txt"), &error));
  EXPECT_NE(error.find("cannot write"), std::string::npos);
}

}  // namespace
