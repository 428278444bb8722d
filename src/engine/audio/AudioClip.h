#pragma once

#include <string_view>

namespace engine {

/// Names the asset `sounds/NAME.wav`, or no sound at all.
struct AudioClip {
    std::string_view name;

    constexpr explicit operator bool() const { return !name.empty(); }
    constexpr bool operator==(const AudioClip&) const = default;
};

} // namespace engine
