// Window input to engine input: y flipped to the bottom-left origin, dense
// screens scaled, mouse buttons renumbered, the first finger a pointer too.
#include "platform/window/pointer_translation.h"

#include <gtest/gtest.h>

using platform::TouchTracker;
using platform::Vec2;
using Kind = platform::PointerEvent::Kind;

namespace {

// A window point stands for the middle of its pixel, so half is added before scaling and flipping.
// In the dense window (100, 200) gives x = 100.5 * 2 = 201 and y = 1920 - 200.5 * 2 = 1519. Finger
// positions are fractions of the screen and get no half: y = 960 - 0.25 * 960 = 720.
TEST(PointerTranslation, WindowPointsBecomeScreenPixelsFromTheBottomLeft) {
  EXPECT_EQ(platform::WindowToScreen({0, 0}, {540, 960}, {540, 960}), (Vec2{0.5f, 959.5f}));
  EXPECT_EQ(platform::WindowToScreen({539, 959}, {540, 960}, {540, 960}), (Vec2{539.5f, 0.5f}));
  // A high-DPI window: twice the pixels of its points.
  EXPECT_EQ(platform::WindowToScreen({100, 200}, {540, 960}, {1080, 1920}), (Vec2{201, 1519}));
  EXPECT_EQ(platform::FingerToScreen({0.5f, 0.25f}, {540, 960}), (Vec2{270, 720}));
}

// Not a plain subtraction: 1 becomes 0, but 3 becomes 1 and 2 stays 2. A button without a
// counterpart gives -1.
TEST(PointerTranslation, MouseButtonsTakeTheEnginesNumbers) {
  EXPECT_EQ(platform::EngineMouseButton(1), 0);
  EXPECT_EQ(platform::EngineMouseButton(3), 1);
  EXPECT_EQ(platform::EngineMouseButton(2), 2);
  EXPECT_EQ(platform::EngineMouseButton(4), -1);
}

TEST(TouchTracker, TheFirstFingerIsAlsoThePrimaryPointer) {
  TouchTracker t;
  auto down = t.translate(TouchTracker::Phase::Down, 9001, {10, 20});
  // The touch event comes first and the pointer event second, and the later checks rely on that
  // order.
  ASSERT_EQ(down.size(), 2u);
  EXPECT_EQ(down[0].kind, Kind::TouchBegin);
  EXPECT_EQ(down[0].button, 0);
  EXPECT_EQ(down[1].kind, Kind::Press);
  EXPECT_EQ(down[1].button, 0);
  auto move = t.translate(TouchTracker::Phase::Motion, 9001, {30, 20});
  ASSERT_EQ(move.size(), 2u);
  EXPECT_EQ(move[1].kind, Kind::Move);
  EXPECT_EQ(move[1].position, (Vec2{30, 20}));
  // A second finger is a touch only.
  auto second = t.translate(TouchTracker::Phase::Down, 42, {200, 200});
  ASSERT_EQ(second.size(), 1u);
  // The button of a touch is the finger's small number, not the device's id of 42.
  EXPECT_EQ(second[0].button, 1);
  EXPECT_EQ(t.translate(TouchTracker::Phase::Motion, 42, {210, 200}).size(), 1u);
  auto up = t.translate(TouchTracker::Phase::Up, 9001, {30, 20});
  ASSERT_EQ(up.size(), 2u);
  EXPECT_EQ(up[0].kind, Kind::TouchEnd);
  EXPECT_EQ(up[1].kind, Kind::Release);
  // With the primary gone, the remaining finger does not take over mid-gesture.
  EXPECT_EQ(t.translate(TouchTracker::Phase::Up, 42, {210, 200}).size(), 1u);
  EXPECT_EQ(t.fingersDown(), 0u);
}

TEST(TouchTracker, FingerNumbersAreTheLowestFreeAndUnknownFingersAreIgnored) {
  TouchTracker t;
  t.translate(TouchTracker::Phase::Down, 5, {0, 0});
  t.translate(TouchTracker::Phase::Down, 6, {0, 0});
  t.translate(TouchTracker::Phase::Up, 5, {0, 0});
  // Finger 5 had number 0 and gave it back while 6 still holds 1, so the new finger gets 0 rather
  // than 2.
  auto again = t.translate(TouchTracker::Phase::Down, 7, {0, 0});
  EXPECT_EQ(again[0].button, 0);
  EXPECT_EQ(again.size(), 2u) << "no primary was held: this one is it";
  // An id that never went down gives no events at all, so a stray motion or lift cannot disturb
  // the fingers being tracked.
  EXPECT_TRUE(t.translate(TouchTracker::Phase::Motion, 99, {0, 0}).empty());
  EXPECT_TRUE(t.translate(TouchTracker::Phase::Up, 99, {0, 0}).empty());
  auto cancel = t.translate(TouchTracker::Phase::Cancel, 7, {0, 0});
  EXPECT_EQ(cancel[0].kind, Kind::TouchCancel);
  // A cancelled primary finger releases the pointer too; otherwise the press would stay held.
  EXPECT_EQ(cancel[1].kind, Kind::Release);
}

}  // namespace
