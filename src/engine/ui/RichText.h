#pragma once

#include "engine/math/Color.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// A text with its "<color=NAME>" and "</color>" tags taken out. Anything else in angle brackets is plain text.
struct RichText {
    std::string plain;
    /// One for each byte of `plain`.
    std::vector<std::optional<Color>> colors;

    static RichText Parse(std::string_view markup);
};

} // namespace engine
