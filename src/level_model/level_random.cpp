/*
 * Makes repeatable numbers from a seed: chance draws through below, and below through next, which
 * advances the four shared state words.
 */
#include "level_model/level_random.h"

namespace level_model {

namespace {

std::uint64_t splitmix64(std::uint64_t& x) {
  std::uint64_t z = (x += 0x9e3779b97f4a7c15ull);
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
  z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
  return z ^ (z >> 31);
}

std::uint64_t rotl(std::uint64_t x, int k) {
  return (x << k) | (x >> (64 - k));
}

}  // namespace

LevelRandom::LevelRandom(std::uint64_t seed) {
  // splitmix64 moves the local seed on at each call, so the four words differ.
  for (auto& word : s_) word = splitmix64(seed);
}

std::uint64_t LevelRandom::next() {
  std::uint64_t result = rotl(s_[1] * 5, 7) * 9;
  std::uint64_t t = s_[1] << 17;
  s_[2] ^= s_[0];
  s_[3] ^= s_[1];
  s_[1] ^= s_[2];
  s_[0] ^= s_[3];
  s_[2] ^= t;
  s_[3] = rotl(s_[3], 45);
  return result;
}

std::uint32_t LevelRandom::below(std::uint32_t n) {
  if (n == 0) return 0;
  // Rejection keeps every value equally likely.
  std::uint64_t limit = (std::uint64_t{1} << 32) - ((std::uint64_t{1} << 32) % n);
  for (;;) {
    std::uint64_t x = next() >> 32;
    // For n = 3 the limit is 4294967295, so only that x is drawn again; keeping it would favour 0.
    if (x < limit) return static_cast<std::uint32_t>(x % n);
  }
}

bool LevelRandom::chance(std::uint32_t numerator, std::uint32_t denominator) {
  return below(denominator) < numerator;
}

}  // namespace level_model
