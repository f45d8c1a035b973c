#pragma once
// Packs a lot state into 64 bits for the solver's visited set: each vehicle
// takes just enough bits for its positions on the lane plus a "gone" value.
#include <cstdint>
#include <vector>

#include "level_model/board.h"

namespace level_model {

class StateCodec {
 public:
  // The level must pass CheckLevel (which also checks that it fits).
  explicit StateCodec(const GridLevel& level);

  std::uint64_t encode(const LotState& s) const;
  void decode(std::uint64_t key, LotState& out) const;
  // The key of the state in which every vehicle has gone.
  std::uint64_t allGone() const { return allGone_; }
  // Whether vehicle i has gone in the state of this key.
  bool gone(std::uint64_t key, int i) const;
  // The key with vehicle i moved to `position` (LotState::kGone when it left).
  std::uint64_t withPosition(std::uint64_t key, int i, int position) const;

 private:
  struct Field {
    int shift = 0;
    std::uint64_t mask = 0;
    std::uint64_t goneValue = 0;
  };
  std::vector<Field> fields_;
  std::uint64_t allGone_ = 0;
};

}  // namespace level_model
