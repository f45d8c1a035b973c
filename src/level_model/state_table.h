#pragma once
// The solver's visited set: open addressing with linear probing over packed
// state keys, each mapped to the state's index in the search.
#include <cstdint>
#include <utility>
#include <vector>

namespace level_model {

class StateTable {
 public:
  explicit StateTable(std::size_t expected = 1024);

  // The index kept for `key`, and whether it was new (then `index` is kept).
  std::pair<std::uint32_t, bool> insert(std::uint64_t key, std::uint32_t index);
  // The index kept for `key`, or -1 when it has none.
  std::int64_t find(std::uint64_t key) const;
  std::size_t size() const { return size_; }

 private:
  void grow();
  std::size_t slotOf(std::uint64_t key) const;

  // Key and index together, so that a probe touches one cache line.
  struct Slot {
    std::uint64_t key = 0;
    // Index + 1; 0 marks an empty slot.
    std::uint32_t value = 0;
  };
  std::vector<Slot> slots_;
  std::size_t size_ = 0;
  std::size_t mask_ = 0;
};

}  // namespace level_model
