#pragma once

#include <chrono>
#include <cstddef>
#include <functional>
#include <future>

namespace engine {

/// Calls `work` with every index below `count`, spread over the cores, and returns when all is done.
void ParallelFor(std::size_t count, const std::function<void(std::size_t index)>& work);

/// Starts `work` on another core. The result waits for it, at the latest when it is destroyed.
std::future<void> Meanwhile(std::function<void()> work);

/// The processor time that the calling thread has had so far.
std::chrono::nanoseconds ThreadCpuTime();
/// The processor time that the other cores have spent so far on work handed to them by the two above, once it is done.
std::chrono::nanoseconds CpuTimeElsewhere();

} // namespace engine
