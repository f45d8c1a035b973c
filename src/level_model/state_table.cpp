#include "level_model/state_table.h"

#include <bit>

namespace level_model {

namespace {

// splitmix64's finaliser: spreads the packed fields over all bits.
std::uint64_t mix(std::uint64_t x) {
  x ^= x >> 30;
  x *= 0xbf58476d1ce4e5b9ull;
  x ^= x >> 27;
  x *= 0x94d049bb133111ebull;
  return x ^ (x >> 31);
}

}  // namespace

StateTable::StateTable(std::size_t expected) {
  slots_.resize(std::bit_ceil(expected * 2 < 16 ? std::size_t{16} : expected * 2));
  mask_ = slots_.size() - 1;
}

std::size_t StateTable::slotOf(std::uint64_t key) const {
  return mix(key) & mask_;
}

std::pair<std::uint32_t, bool> StateTable::insert(std::uint64_t key, std::uint32_t index) {
  // Keep the load at most one half so that probes stay short.
  if ((size_ + 1) * 2 > slots_.size()) grow();
  for (std::size_t i = slotOf(key);; i = (i + 1) & mask_) {
    Slot& slot = slots_[i];
    if (slot.value == 0) {
      slot = {key, index + 1};
      ++size_;
      return {index, true};
    }
    if (slot.key == key) return {slot.value - 1, false};
  }
}

std::int64_t StateTable::find(std::uint64_t key) const {
  for (std::size_t i = slotOf(key);; i = (i + 1) & mask_) {
    const Slot& slot = slots_[i];
    if (slot.value == 0) return -1;
    if (slot.key == key) return static_cast<std::int64_t>(slot.value) - 1;
  }
}

void StateTable::grow() {
  std::vector<Slot> old(slots_.size() * 2);
  old.swap(slots_);
  mask_ = slots_.size() - 1;
  for (const Slot& s : old) {
    if (s.value == 0) continue;
    std::size_t i = slotOf(s.key);
    while (slots_[i].value != 0) i = (i + 1) & mask_;
    slots_[i] = s;
  }
}

}  // namespace level_model
