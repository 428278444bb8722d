/*
 * Checks rounding to cents and to tenths, with exact halves going to the even neighbour.
 */
#include "game/core/Rounding.h"

#include <gtest/gtest.h>

TEST(Rounding, OnlyExactHalvesGoToTheEvenNeighbour) {
    using Case = std::pair<float, float>;
    // As a float, 12.345 lies slightly above the half and goes up.
    for (const auto& [amount, cents] :
         {Case{0.125f, 0.12f}, {0.375f, 0.38f}, {0.135f, 0.14f}, {12.345f, 12.35f}, {1e20f, 1e20f}}) {
        EXPECT_EQ(game::RoundToCents(amount), cents) << amount;
    }
    for (const auto& [amount, tenths] :
         {Case{0.25f, 0.2f}, {0.75f, 0.8f}, {1.25f, 1.2f}, {0.35f, 0.4f}, {0.05f, 0.0f}}) {
        EXPECT_EQ(game::RoundToTenths(amount), tenths) << amount;
    }
}
