#pragma once

#include "engine/math/Math.h"

#include <filesystem>
#include <optional>
#include <string>

namespace app {

struct Options {
    glm::ivec2 size{1280, 720};
    bool fullscreen = false;
    /// Empty for the user's own.
    std::filesystem::path dataFolder;
    /// The name of the selected object, if gizmos are drawn at all.
    std::optional<std::string> gizmos;
};

/// None when all that was asked for is the help or the version, which has then been printed.
/// Throws `std::runtime_error`, with one line for the player, over a bad option.
std::optional<Options> ParseOptions(int count, char** arguments);

} // namespace app
