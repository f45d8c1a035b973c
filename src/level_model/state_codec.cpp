/*
 * Turns a lot state into one integer and back by giving each vehicle its own bit field, stacked
 * from the low bits up in vehicle order. The constructor fixes that layout and the other methods
 * read it, so a key means something only to a codec built for the same level.
 */
#include "level_model/state_codec.h"

#include <bit>

namespace level_model {

StateCodec::StateCodec(const GridLevel& level) {
  int shift = 0;
  for (const Vehicle& v : level.vehicles) {
    Field f;
    // Positions 0 .. lane - length; the next value marks "gone".
    f.goneValue = static_cast<std::uint64_t>(LaneLength(level, AxisOf(v.facing)) - v.length + 1);
    // A lane of 6 and a length of 2 give positions 0 to 4 and 5 for gone, so 3 bits.
    int bits = std::bit_width(f.goneValue);
    f.shift = shift;
    f.mask = (bits >= 64 ? ~0ull : (1ull << bits) - 1) << shift;
    shift += bits;
    allGone_ |= f.goneValue << f.shift;
    fields_.push_back(f);
  }
}

std::uint64_t StateCodec::encode(const LotState& s) const {
  std::uint64_t key = 0;
  for (size_t i = 0; i < fields_.size(); ++i) {
    const Field& f = fields_[i];
    std::uint64_t value = s.positions[i] == LotState::kGone
                              ? f.goneValue
                              : static_cast<std::uint64_t>(s.positions[i]);
    key |= value << f.shift;
  }
  return key;
}

void StateCodec::decode(std::uint64_t key, LotState& out) const {
  for (size_t i = 0; i < fields_.size(); ++i) {
    const Field& f = fields_[i];
    std::uint64_t value = (key & f.mask) >> f.shift;
    out.positions[i] = value == f.goneValue ? LotState::kGone : static_cast<std::int8_t>(value);
  }
}

bool StateCodec::gone(std::uint64_t key, int i) const {
  const Field& f = fields_[i];
  return ((key & f.mask) >> f.shift) == f.goneValue;
}

// Swaps one field without decoding the others. The position isn't masked, so one too wide for its
// field would corrupt the next vehicle's.
std::uint64_t StateCodec::withPosition(std::uint64_t key, int i, int position) const {
  const Field& f = fields_[i];
  std::uint64_t value =
      position == LotState::kGone ? f.goneValue : static_cast<std::uint64_t>(position);
  return (key & ~f.mask) | (value << f.shift);
}

}  // namespace level_model
