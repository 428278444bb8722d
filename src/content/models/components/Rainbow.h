#pragma once

#include "content/models/Palette.h"

namespace content {

/// The lighting of five-star gear, from cyan at 0 through violet and magenta to amber at 1.
inline engine::Color Rainbow(float along) {
    constexpr engine::Color STOPS[] = {palette::NEON_CYAN, palette::NEON_VIOLET, palette::NEON_MAGENTA,
                                       palette::NEON_AMBER};
    const float position = glm::clamp(along, 0.0f, 1.0f) * 3;
    const int stop = glm::min(static_cast<int>(position), 2);
    return engine::Lerp(STOPS[stop], STOPS[stop + 1], position - static_cast<float>(stop));
}

} // namespace content
