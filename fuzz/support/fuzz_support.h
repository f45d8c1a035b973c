#pragma once
// What every fuzz target shares: the engine's log kept quiet (a loader logs
// its refusals, and millions of them on stderr would be the whole run), and
// the input as text.
#include <cstddef>
#include <cstdint>
#include <string>

namespace fuzz_support {

// Installs the quiet log once; call from LLVMFuzzerInitialize.
void Quiet();

inline std::string Text(const uint8_t* data, size_t size) {
  return std::string(reinterpret_cast<const char*>(data), size);
}

// Stops the run as a finding: a property the loader promises did not hold.
[[noreturn]] void Broken(const char* what);

}  // namespace fuzz_support
