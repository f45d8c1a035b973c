#pragma once
// Work spread over threads for the level tool's commands, which make or
// measure each level on its own.
#include <cstddef>
#include <functional>
#include <optional>
#include <string>

#include "levelgen/arguments.h"

namespace levelgen {

// Calls `work(i)` once for every i in [0, count) on up to `threads`
// threads (the calling one among them), the highest i first: the later
// levels of a set are the larger ones, so they should not start last.
void ForEachIndex(std::size_t count, int threads, const std::function<void(std::size_t)>& work);

// The "--jobs N" option: threads to run, every core when absent.
std::optional<int> JobsOption(const Arguments& a, std::string& error);

}  // namespace levelgen
