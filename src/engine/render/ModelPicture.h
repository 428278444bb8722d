#pragma once

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

#include <vector>

namespace engine {

struct PictureSettings {
    int size = 256; ///< pixels a side
    /// Degrees that the viewer stands around the model: 0 sees its +z side, 180 its -z side.
    float yaw = 30;
    /// Degrees that the viewer looks down.
    float pitch = 20;
};

/// A picture of a model for a shop card or an icon: fitted to a square, in studio light, on a clear ground.
/// It needs no GL, and costs nothing until its pixels are asked for.
TexturePtr ModelPicture(const MeshPtr& mesh, std::vector<MaterialPtr> materials = {},
                        const PictureSettings& settings = {});

} // namespace engine
