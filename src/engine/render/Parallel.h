#pragma once

#include <chrono>
#include <cstddef>
#include <functional>
#include <future>
#include <utility>

namespace engine {

/// Work handed to another core. Its holder waits for it by `Wait`, which passes on what it threw, and at the latest
/// when the holder is destroyed or given other work.
class Pending {
public:
    Pending() = default;
    explicit Pending(std::future<void> done) : _done(std::move(done)) {}
    Pending(Pending&&) = default;
    Pending& operator=(Pending&& other) noexcept;
    ~Pending();

    void Wait();

private:
    std::future<void> _done;
};

/// Calls `work` with every index below `count`, spread over the cores, and returns when all is done. Once a call
/// throws, no other is begun, and the first exception is passed on when those begun have returned.
void ParallelFor(std::size_t count, const std::function<void(std::size_t index)>& work);

/// Starts `work` on another core, one kept waiting for such work so that no thread is started for it each time.
Pending Meanwhile(std::function<void()> work);

/// The processor time that the calling thread has had so far.
std::chrono::nanoseconds ThreadCpuTime();
/// The processor time that the other cores have spent so far on work handed to them by the two above, once it is done.
std::chrono::nanoseconds CpuTimeElsewhere();

} // namespace engine
