/*
 * Shares out indexes among threads through one atomic counter, so a thread that gets quick jobs
 * simply takes more of them.
 */
#include "foundation/Parallel.h"

#include <algorithm>
#include <atomic>
#include <system_error>
#include <thread>
#include <vector>

void forEachOnAllCores(size_t count, size_t leastEach, const std::function<void(size_t)>& job)
{
    const size_t cores = std::max(1U, std::thread::hardware_concurrency());
    // With 100 jobs, at least 30 each and 8 cores, this gives 3 threads: two helpers and the
    // caller.
    const size_t threads = std::clamp<size_t>(count / std::max<size_t>(leastEach, 1), 1, cores);
    std::atomic<size_t> next{0};
    const auto work = [&] {
        for (size_t i = next++; i < count; i = next++)
            job(i);
    };
    std::vector<std::thread> helpers;
    try {
        for (size_t i = 1; i < threads; ++i)
            helpers.emplace_back(work);
    } catch (const std::system_error&) {
        // Out of threads: those that started, and this one, do it all.
    }
    work();
    // The helpers use this function's locals by reference, so they must end before it returns.
    for (std::thread& helper : helpers)
        helper.join();
}
