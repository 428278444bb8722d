#include "engine/render/Parallel.h"

#include <gtest/gtest.h>

#include <thread>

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
    Meanwhile([] { Spin(30ms); }).get();
    Meanwhile([] { std::this_thread::sleep_for(30ms); }).get();

    EXPECT_GE(CpuTimeElsewhere() - elsewhere, 30ms);
    EXPECT_LT(CpuTimeElsewhere() - elsewhere, 45ms);
    EXPECT_LT(ThreadCpuTime() - here, 15ms);
}

} // namespace
} // namespace engine
