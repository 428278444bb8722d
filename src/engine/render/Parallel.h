#pragma once

#include <cstddef>
#include <functional>
#include <future>
#include <utility>

namespace engine {

/// Calls `work` with every index below `count`, spread over the cores, and returns when all is done.
void ParallelFor(std::size_t count, const std::function<void(std::size_t index)>& work);

/// Starts `work` on another core. The result waits for it, at the latest when it is destroyed.
inline std::future<void> Meanwhile(std::function<void()> work) {
    return std::async(std::launch::async, std::move(work));
}

} // namespace engine
