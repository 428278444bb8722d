#pragma once

#include "engine/math/RandomGenerator.h"
#include "engine/scene/Ambient.h"

namespace engine {

/// The engine's generator, seeded when the application starts. Every other generator of the game is forked from it.
class Random : public Ambient<Random>, public RandomGenerator {
public:
    explicit Random(std::uint64_t seed) : RandomGenerator(seed) {}
};

} // namespace engine
