#pragma once
// The generator's random source: xoshiro256** seeded through splitmix64.
// Its own code, not the standard library's distributions, so that a seed
// makes the same level with every compiler and library.
#include <array>
#include <cstdint>

namespace level_model {

class LevelRandom {
 public:
  explicit LevelRandom(std::uint64_t seed);

  std::uint64_t next();
  // Uniform in [0, n); 0 when n is 0.
  std::uint32_t below(std::uint32_t n);
  // True with probability numerator / denominator.
  bool chance(std::uint32_t numerator, std::uint32_t denominator);

 private:
  std::array<std::uint64_t, 4> s_{};
};

}  // namespace level_model
