#pragma once

#include "engine/math/Math.h"

#include <cstdint>
#include <filesystem>
#include <optional>

namespace playtest {

struct Options {
    std::filesystem::path dataFolder;
    std::uint64_t seed = 1;
    glm::ivec2 size{1280, 720};
    /// Empty for no pictures.
    std::filesystem::path shots;
    float minutes = 0;
    /// The time-scale key that `business` presses.
    int speed = 1;
    // Game seconds.
    std::optional<float> stopAt;
    std::optional<float> killAt;
};

} // namespace playtest
