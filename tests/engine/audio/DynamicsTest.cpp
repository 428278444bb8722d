/*
 * Feeds whole blocks of samples through the fader and the limiter and checks levels, smoothness
 * and recovery.
 */
#include "engine/audio/Dynamics.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace engine {
namespace {

TEST(Fader, ReachesEachVolumeWithoutAJump) {
    Fader fader(0.7f);
    float last = 0.7f;
    for (const float volume : {1.0f, 0.4f, 0.0f}) {
        std::vector<float> samples(4096, 1);
        fader.Apply(samples, volume);
        // The previous sample is carried over from block to block, so a jump at the border between
        // two volumes fails too.
        for (const float sample : samples) {
            ASSERT_NEAR(sample, last, 0.001f);
            last = sample;
        }
        EXPECT_EQ(last, volume);
        EXPECT_EQ(fader.IsSilent(), volume == 0);
    }
}

TEST(Limiter, TurnsALoudMixDownWholeAndThenLetsGo) {
    Limiter limiter;
    std::vector<float> loud{-3, 1.5f, 2};
    limiter.Apply(loud);
    EXPECT_FLOAT_EQ(loud[0], -Limiter::CEILING);
    // The peak of 3 sets one gain for the whole block, so 1.5 ends at half the ceiling.
    EXPECT_NEAR(loud[1], Limiter::CEILING / 2, 0.001f) << "cutting off the peaks alone would distort";

    std::vector<float> quiet(44100, 0.5f);
    limiter.Apply(quiet);
    EXPECT_TRUE(std::ranges::is_sorted(quiet));
    EXPECT_EQ(quiet.back(), 0.5f);
}

} // namespace
} // namespace engine
