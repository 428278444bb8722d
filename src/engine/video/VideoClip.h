#pragma once

#include <string_view>

namespace engine {

/// Names the asset `videos/NAME.webp`, or no video at all.
struct VideoClip {
    std::string_view name;

    constexpr explicit operator bool() const { return !name.empty(); }
    constexpr bool operator==(const VideoClip&) const = default;
};

} // namespace engine
