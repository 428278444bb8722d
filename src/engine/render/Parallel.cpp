#include "engine/render/Parallel.h"

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <ctime>
#include <thread>
#include <utility>
#include <vector>

namespace engine {
namespace {

std::atomic<std::int64_t> nanosecondsElsewhere = 0;

/// Runs `work` and books the time it takes on this thread as spent elsewhere.
void Booked(const std::function<void()>& work) {
    const std::chrono::nanoseconds start = ThreadCpuTime();
    work();
    nanosecondsElsewhere += (ThreadCpuTime() - start).count();
}

} // namespace

void ParallelFor(std::size_t count, const std::function<void(std::size_t)>& work) {
    const std::size_t workers = std::min<std::size_t>(std::max(std::thread::hardware_concurrency(), 1U), count);
    const std::size_t stride = 1 + count / 2048;
    std::atomic<std::size_t> next = 0;
    const auto takeTurns = [&] {
        for (std::size_t first; (first = next.fetch_add(stride)) < count;) {
            for (std::size_t index = first; index < std::min(first + stride, count); ++index) {
                work(index);
            }
        }
    };
    std::vector<std::jthread> others;
    for (std::size_t worker = 1; worker < workers; ++worker) {
        others.emplace_back([&] { Booked(takeTurns); });
    }
    takeTurns();
}

std::future<void> Meanwhile(std::function<void()> work) {
    return std::async(std::launch::async, [work = std::move(work)] { Booked(work); });
}

std::chrono::nanoseconds ThreadCpuTime() {
    timespec time{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return std::chrono::seconds(time.tv_sec) + std::chrono::nanoseconds(time.tv_nsec);
}

std::chrono::nanoseconds CpuTimeElsewhere() {
    return std::chrono::nanoseconds(nanosecondsElsewhere.load());
}

} // namespace engine
