#pragma once
// A running 64-bit FNV-1a hash of what a picture is drawn from: equal
// hashes, the same picture, so an unchanged one need not be drawn again.
#include <cstddef>
#include <cstdint>

namespace platform {

struct PictureHash {
  uint64_t value = 1469598103934665603ull;

  void mix(const void* data, size_t bytes) {
    const auto* p = static_cast<const unsigned char*>(data);
    for (size_t i = 0; i < bytes; ++i) value = (value ^ p[i]) * 1099511628211ull;
  }
  // Every byte of a plain value (padding included: keep its fields packed).
  template <class T>
  void add(const T& v) {
    mix(&v, sizeof v);
  }
};

}  // namespace platform
