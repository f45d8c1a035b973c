#include "level_model/state_table.h"

#include <algorithm>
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

// Slots a cleared table keeps at most: 1 MiB of 16-byte slots, room at
// half load for the 30,000 states the generator grants one candidate.
constexpr std::size_t kKeptSlots = std::size_t{1} << 16;

}  // namespace

StateTable::StateTable(std::size_t expected) {
  initialSlots_ = std::bit_ceil(expected * 2 < 16 ? std::size_t{16} : expected * 2);
  allocate(initialSlots_);
}

void StateTable::allocate(std::size_t slots) {
  slots_.assign(slots, Slot{});
  mask_ = slots_.size() - 1;
  epoch_ = 1;
}

void StateTable::clear() {
  size_ = 0;
  if (slots_.size() > std::max(kKeptSlots, initialSlots_)) {
    allocate(initialSlots_);
    return;
  }
  // After four billion clears the epochs wrap: wipe the slots once then.
  if (++epoch_ == 0) allocate(slots_.size());
}

std::size_t StateTable::slotOf(std::uint64_t key) const {
  return mix(key) & mask_;
}

std::pair<std::uint32_t, bool> StateTable::insert(std::uint64_t key, std::uint32_t index) {
  // Keep the load at most one half so that probes stay short.
  if ((size_ + 1) * 2 > slots_.size()) grow();
  for (std::size_t i = slotOf(key);; i = (i + 1) & mask_) {
    Slot& slot = slots_[i];
    if (slot.epoch != epoch_) {
      slot = {key, index, epoch_};
      ++size_;
      return {index, true};
    }
    if (slot.key == key) return {slot.value, false};
  }
}

std::int64_t StateTable::find(std::uint64_t key) const {
  for (std::size_t i = slotOf(key);; i = (i + 1) & mask_) {
    const Slot& slot = slots_[i];
    if (slot.epoch != epoch_) return -1;
    if (slot.key == key) return static_cast<std::int64_t>(slot.value);
  }
}

void StateTable::grow() {
  std::vector<Slot> old(slots_.size() * 2);
  old.swap(slots_);
  mask_ = slots_.size() - 1;
  const std::uint32_t oldEpoch = epoch_;
  // The new slots are all of epoch 0, so epoch 1 marks the taken ones.
  epoch_ = 1;
  for (const Slot& s : old) {
    if (s.epoch != oldEpoch) continue;
    std::size_t i = slotOf(s.key);
    while (slots_[i].epoch == epoch_) i = (i + 1) & mask_;
    slots_[i] = {s.key, s.value, epoch_};
  }
}

}  // namespace level_model
