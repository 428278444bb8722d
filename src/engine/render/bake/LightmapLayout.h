#pragma once

#include "engine/render/bake/Scenery.h"

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace engine {

/// Decides which triangles of the scenery are large enough for a lightmap, and where in it they lie. Triangles that
/// touch in one plane share a chart, so a floor of many boards is lit without a seam.
struct LightmapLayout {
    struct Chart {
        std::vector<std::uint32_t> triangles;
        glm::ivec2 corner{0};
        glm::ivec2 size{0};
    };

    /// A triangle's corners in texels, with whole numbers at the texels' centres.
    using Place = std::array<Vec2, 3>;

    explicit LightmapLayout(const Scenery& scenery);

    glm::ivec2 size{1};
    std::vector<Chart> charts;
    /// One for each triangle; none for those that are lit at their corners.
    std::vector<std::optional<Place>> places;
};

} // namespace engine
