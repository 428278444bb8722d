#pragma once

#include "engine/math/Math.h"

#include <string_view>

namespace engine {

/// Reads a size such as "1280x720". Throws `std::runtime_error`, with one line for the player, over anything else.
glm::ivec2 ParseScreenSize(std::string_view text);

} // namespace engine
