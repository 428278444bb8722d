#include "engine/render/Parallel.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <ctime>
#include <deque>
#include <exception>
#include <memory>
#include <mutex>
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

/// Threads that wait for work and take it in turn. A thread is added whenever none is waiting, so work that waits for
/// other work it has handed over never stalls.
class Workers {
public:
    ~Workers() {
        {
            const std::scoped_lock lock(_mutex);
            _closing = true;
        }
        _wake.notify_all();
    }

    void Run(std::function<void()> work) {
        const std::scoped_lock lock(_mutex);
        _queue.push_back(std::move(work));
        if (_queue.size() > _waiting) {
            _threads.emplace_back([this] { Serve(); });
        } else {
            _wake.notify_one();
        }
    }

private:
    void Serve() {
        std::unique_lock lock(_mutex);
        for (;;) {
            ++_waiting;
            _wake.wait(lock, [this] { return !_queue.empty() || _closing; });
            --_waiting;
            if (_queue.empty()) {
                return;
            }
            const std::function<void()> work = std::move(_queue.front());
            _queue.pop_front();
            lock.unlock();
            work();
            lock.lock();
        }
    }

    std::mutex _mutex;
    std::condition_variable _wake;
    std::deque<std::function<void()>> _queue;
    std::size_t _waiting = 0;
    bool _closing = false;
    /// Last, so that they are joined before the rest goes.
    std::vector<std::jthread> _threads;
};

Workers& TheWorkers() {
    static Workers workers;
    return workers;
}

} // namespace

Pending& Pending::operator=(Pending&& other) noexcept {
    if (_done.valid()) {
        _done.wait();
    }
    _done = std::move(other._done);
    return *this;
}

Pending::~Pending() {
    if (_done.valid()) {
        _done.wait();
    }
}

void Pending::Wait() {
    _done.get();
}

void ParallelFor(std::size_t count, const std::function<void(std::size_t)>& work) {
    const std::size_t workers = std::min<std::size_t>(std::max(std::thread::hardware_concurrency(), 1U), count);
    const std::size_t stride = 1 + count / 2048;
    std::atomic<std::size_t> next = 0;
    std::mutex failing;
    std::exception_ptr failure;
    const auto takeTurns = [&] {
        try {
            for (std::size_t first; (first = next.fetch_add(stride)) < count;) {
                for (std::size_t index = first; index < std::min(first + stride, count); ++index) {
                    work(index);
                }
            }
        } catch (...) {
            // What is left is not started, and the first failure is passed on.
            next = count;
            const std::scoped_lock lock(failing);
            if (!failure) {
                failure = std::current_exception();
            }
        }
    };
    {
        std::vector<std::jthread> others;
        for (std::size_t worker = 1; worker < workers; ++worker) {
            others.emplace_back([&] { Booked(takeTurns); });
        }
        takeTurns();
    }
    if (failure) {
        std::rethrow_exception(failure);
    }
}

Pending Meanwhile(std::function<void()> work) {
    // Shared, because a function that holds work must be copyable.
    auto task = std::make_shared<std::packaged_task<void()>>([work = std::move(work)] { Booked(work); });
    Pending pending(task->get_future());
    TheWorkers().Run([task] { (*task)(); });
    return pending;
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
