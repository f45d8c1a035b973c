#include "platform/random.h"

namespace platform {

int Random::Range(int min, int maxExclusive) {
  if (maxExclusive <= min) return min;
  // Plain modulo on a 64-bit draw: bias is negligible and, unlike the
  // standard distributions, the sequence is the same on every library.
  uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(maxExclusive) - min);
  return min + static_cast<int>(engine_() % span);
}

float Random::Range(float min, float max) {
  double unit = static_cast<double>(engine_() >> 11) / static_cast<double>((1ull << 53) - 1);
  return static_cast<float>(min + (max - min) * unit);
}

}  // namespace platform
