#include "engine/render/Parallel.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

namespace engine {
namespace {

using namespace std::chrono_literals;

void Spin(std::chrono::nanoseconds time) {
    const std::chrono::nanoseconds end = ThreadCpuTime() + time;
    while (ThreadCpuTime() < end) {
    }
}

TEST(ParallelTest, BooksTheProcessorTimeOfWorkHandedToOtherCoresAndNotTheWaiting) {
    const std::chrono::nanoseconds here = ThreadCpuTime();
    const std::chrono::nanoseconds elsewhere = CpuTimeElsewhere();
    Meanwhile([] { Spin(30ms); }).Wait();
    Meanwhile([] { std::this_thread::sleep_for(30ms); }).Wait();

    EXPECT_GE(CpuTimeElsewhere() - elsewhere, 30ms);
    EXPECT_LT(CpuTimeElsewhere() - elsewhere, 45ms);
    EXPECT_LT(ThreadCpuTime() - here, 15ms);
}

TEST(ParallelTest, WorkThatWaitsForWorkItHandedOverFinishesAndHoldersWaitForIt) {
    constexpr int OUTER = 40; // more than there are cores, so that every waiting thread is taken
    std::atomic<int> done = 0;
    {
        std::vector<Pending> outer;
        for (int task = 0; task < OUTER; ++task) {
            outer.push_back(Meanwhile([&] {
                Pending inner = Meanwhile([&] {
                    std::this_thread::sleep_for(5ms);
                    ++done;
                });
                inner.Wait();
            }));
        }
    }
    EXPECT_EQ(done, OUTER);
}

} // namespace
} // namespace engine
