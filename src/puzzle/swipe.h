#pragma once
// Turning a swipe into a drive command: the swipe's direction on screen and
// the way the vehicle faces decide forwards or backwards.
#include "platform/math.h"
#include "puzzle_world/vehicle_axis.h"

enum class SwipeDirection { Left, Right, Up, Down };
enum class DriveCommand { None, Forward, Backward };

// Shortest drag that counts as a swipe, screen pixels.
inline constexpr float kMinSwipePixels = 15;

// Horizontal when |x| exceeds |y| (equal lengths count as vertical); left
// for negative x, right otherwise; down for negative y, up otherwise.
SwipeDirection DirectionOf(platform::Vec2 swipeDelta);

// The command table by facing; a vehicle without a facing gets none.
DriveCommand CommandFor(VehicleAxis facing, SwipeDirection direction);
