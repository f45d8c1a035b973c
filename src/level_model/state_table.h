#pragma once
// The solver's visited set: open addressing with linear probing over packed
// state keys, each mapped to the state's index in the search. A table can be
// cleared and used again without freeing or wiping its slots (the level tool
// solves thousands of candidates a second, each from an empty table).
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
  // Empties the table. It keeps its slots unless they have grown past what
  // a typical search needs: a huge table would spread a small search's
  // probes over more memory than the caches hold.
  void clear();

 private:
  void grow();
  std::size_t slotOf(std::uint64_t key) const;

  void allocate(std::size_t slots);

  // Key and index together, so that a probe touches one cache line.
  struct Slot {
    std::uint64_t key = 0;
    std::uint32_t value = 0;
    // A slot is taken when its epoch is the table's: clearing the table
    // only moves the table to the next epoch.
    std::uint32_t epoch = 0;
  };
  std::vector<Slot> slots_;
  std::size_t size_ = 0;
  std::size_t mask_ = 0;
  std::size_t initialSlots_ = 0;
  std::uint32_t epoch_ = 1;
};

}  // namespace level_model
