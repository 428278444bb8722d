#pragma once

#include "engine/render/bake/LightProbes.h"
#include "engine/render/bake/Scenery.h"

#include <array>
#include <filesystem>
#include <vector>

namespace engine {

/// The light of a scenery. Baking takes seconds, so the build does it and the game reads the result from a file.
struct BakedLight {
    /// How one triangle is lit: by the lightmap if it has a place there, otherwise at its corners.
    struct Triangle {
        std::array<glm::u16vec2, 3> lightmapUv{}; ///< in 65535ths

        bool HasLightmap() const { return lightmapUv[0].x != 0; }
    };

    /// No light yet, but room for it.
    explicit BakedLight(const Scenery& scenery);

    /// Reads `file` if it holds the light of this very scenery; otherwise bakes, and writes the file for next time.
    /// With an empty path it only bakes.
    static BakedLight LoadOrBake(const Scenery& scenery, const std::filesystem::path& file);

    std::vector<Triangle> triangles;
    /// Brightness over `FULL_BRIGHTNESS`, for each vertex of the scenery and each texel.
    std::vector<Pixel> vertices;
    std::vector<Pixel> lightmap;
    glm::ivec2 lightmapSize{0};
    LightProbes probes;
};

} // namespace engine
