#pragma once
// A running hash of what the game's world holds, folded after every step of
// the random player: every object's name, activity and pose to the bit, the
// game time and the player's progress. Two runs of one seed that end with
// the same digest played the same game frame for frame at each step; a
// digest that differs between runs (or builds) says the game is not
// repeatable: something read a clock, a thread's timing or an address.
#include <cstdint>
#include <string>

namespace platform {
class World;
}

namespace monkey {

class StateDigest {
 public:
  // Folds the world as it stands now.
  void fold(platform::World& world);
  std::uint64_t value() const { return hash_; }

 private:
  void bytes(const void* data, std::size_t size);
  template <class T>
  void value(const T& v) {
    bytes(&v, sizeof v);
  }
  void text(const std::string& s);

  // FNV-1a, 64 bits.
  std::uint64_t hash_ = 14695981039346656037ull;
};

}  // namespace monkey
