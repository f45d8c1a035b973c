#pragma once
// The sizes of a lot's stands and bays, metres (width, length): what the
// builder lays out and what the price tags and the tutorial's hand are
// placed by.
#include "platform/math.h"

inline const platform::Vec2 kStandPad{3.0f, 5.2f};
inline const platform::Vec2 kBay{2.7f, 5.2f};
