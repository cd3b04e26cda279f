#pragma once

#include <cstddef>
#include <functional>

/// Runs `job` for each index below `count` on every core, and returns when all are done. Work too
/// small to pay for a thread, less than `leastEach` jobs for each, runs on the calling thread.
/// The jobs must touch nothing but what their index gives them.
void forEachOnAllCores(size_t count, size_t leastEach, const std::function<void(size_t)>& job);
