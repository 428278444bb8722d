/*
 * Runs a single burst and a steady stream of particles side by side to see when each of them ends.
 */
#include "engine/render/ParticleEffect.h"

#include "tests/support/EngineTest.h"

namespace engine {
namespace {

using ParticleEffectTest = support::EngineTest;

TEST_F(ParticleEffectTest, ABurstEndsByItselfAndAStreamWhenStopped) {
    auto& burst = Scene().AddObject("Sparks").Add<ParticleEffect>(ParticleSettings{.burst = 12, .lifetime = 0.5f});
    auto& stream = Scene().AddObject("Dust").Add<ParticleEffect>(ParticleSettings{.rate = 20, .lifetime = 0.5f});
    burst.Play();
    stream.Play();
    Step();
    EXPECT_TRUE(burst.IsPlaying());
    EXPECT_EQ(burst.Particles().size(), 12U);

    // One second outlasts the half-second life of the burst's particles, while the stream goes on
    // making new ones.
    Wait(1);
    EXPECT_FALSE(burst.IsPlaying());
    EXPECT_TRUE(stream.IsPlaying());

    // Stopping ends only the supply: particles already in the air live out their 0.5 seconds.
    stream.Stop();
    Step();
    EXPECT_FALSE(stream.Particles().empty());
    Wait(0.6f);
    EXPECT_TRUE(stream.Particles().empty());
}

} // namespace
} // namespace engine
