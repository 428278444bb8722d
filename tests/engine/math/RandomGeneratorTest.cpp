/*
 * Checks the range of whole numbers and that forks repeat for equal seeds.
 */
#include "engine/math/RandomGenerator.h"

#include <gtest/gtest.h>

#include <set>

using engine::RandomGenerator;

TEST(RandomGenerator, DrawsEveryWholeNumberButTheMaximumAndForksFromItsSeed) {
    RandomGenerator random(7);
    std::set<int> drawn;
    for (int i = 0; i < 200; ++i) {
        drawn.insert(random.Range(-1, 3));
    }
    EXPECT_EQ(drawn, (std::set{-1, 0, 1, 2}));

    EXPECT_EQ(RandomGenerator(7).Fork().NextDouble(), RandomGenerator(7).Fork().NextDouble());
    EXPECT_NE(RandomGenerator(7).Fork().NextDouble(), RandomGenerator(8).Fork().NextDouble());
    // Forking must move the parent on, or two forks in a row would draw the same numbers.
    EXPECT_NE(random.Fork().NextDouble(), random.Fork().NextDouble());
}
