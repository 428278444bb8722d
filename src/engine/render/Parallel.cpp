#include "engine/render/Parallel.h"

#include <algorithm>
#include <atomic>
#include <thread>
#include <vector>

namespace engine {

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
        others.emplace_back(takeTurns);
    }
    takeTurns();
}

} // namespace engine
