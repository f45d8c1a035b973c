/*
 * Turns a drag into a drive command in two steps without stored state: the drag is first reduced
 * to one direction by its longer axis, then looked up in the row for the vehicle's facing. The
 * minimum swipe length is not tested here, so callers apply it beforehand.
 */
#include "puzzle/swipe.h"

#include <cmath>

SwipeDirection DirectionOf(platform::Vec2 d) {
  if (std::fabs(d.x) > std::fabs(d.y))
    return d.x < 0 ? SwipeDirection::Left : SwipeDirection::Right;
  // A zero drag also lands here and reads as Up.
  return d.y < 0 ? SwipeDirection::Down : SwipeDirection::Up;
}

DriveCommand CommandFor(VehicleAxis facing, SwipeDirection direction) {
  using D = SwipeDirection;
  constexpr DriveCommand F = DriveCommand::Forward, B = DriveCommand::Backward;
  // Columns: left, right, up, down.
  auto pick = [direction](DriveCommand left, DriveCommand right, DriveCommand up,
                          DriveCommand down) {
    switch (direction) {
      case D::Left:
        return left;
      case D::Right:
        return right;
      case D::Up:
        return up;
      case D::Down:
        return down;
    }
    return DriveCommand::None;
  };
  switch (facing) {
    case VehicleAxis::PositiveX:
      return pick(B, F, F, B);
    // Left and right swap against PositiveX, while up stays forward.
    case VehicleAxis::NegativeX:
      return pick(F, B, F, B);
    case VehicleAxis::PositiveZ:
      return pick(B, F, F, B);
    case VehicleAxis::NegativeZ:
      return pick(B, F, B, F);
    case VehicleAxis::None:
      break;
  }
  return DriveCommand::None;
}
