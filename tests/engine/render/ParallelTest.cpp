/*
 * Checks how work handed to other threads is timed, waited for and allowed to fail. The first test
 * compares processor clocks around two tasks, the second nests tasks inside tasks, and the third
 * makes a parallel loop throw away from the calling thread.
 */
#include "engine/render/Parallel.h"

#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <thread>
#include <vector>

namespace engine {
namespace {

using namespace std::chrono_literals;

// Time in which the thread is not running does not count, so the loop uses up the full amount of
// processor time.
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
    // Had the sleep been booked as well, the sum would be about 60 ms.
    EXPECT_LT(CpuTimeElsewhere() - elsewhere, 45ms);
    EXPECT_LT(ThreadCpuTime() - here, 15ms);
}

TEST(ParallelTest, WorkThatWaitsForWorkItHandedOverFinishesAndHoldersWaitForIt) {
    constexpr int OUTER = 40; // more than there are cores, so that every waiting thread is taken
    std::atomic<int> done = 0;
    {
        // The Pending objects are never waited for by name: their going out of scope has to wait,
        // or `done` could be read too early.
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

TEST(ParallelTest, WhatWorkSpreadOverTheCoresThrowsElsewhereIsPassedOnOnceAllOfItHasStopped) {
    // With no other core to fail, the loop below would spin for ever.
    if (std::thread::hardware_concurrency() < 2) {
        GTEST_SKIP() << "There is no other core.";
    }
    const std::thread::id caller = std::this_thread::get_id();
    std::atomic<int> working = 0;
    std::atomic<bool> thrown = false;
    const auto work = [&](std::size_t) {
        ++working;
        if (std::this_thread::get_id() != caller) {
            --working;
            thrown = true;
            throw std::runtime_error("failed");
        }
        // The calling thread is still at work when another core fails.
        while (!thrown) {
        }
        // The pause keeps the caller counted in `working` for a while after the failure, so an
        // exception passed on too early would leave the count above 0.
        std::this_thread::sleep_for(1ms);
        --working;
    };
    EXPECT_THROW(ParallelFor(64, work), std::runtime_error);
    EXPECT_EQ(working, 0);
}

} // namespace
} // namespace engine
