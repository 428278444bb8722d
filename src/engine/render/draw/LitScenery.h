#pragma once

#include "engine/render/bake/BakedLight.h"
#include "engine/render/bake/RayTracer.h"
#include "engine/render/draw/Surface.h"

namespace engine {

/// The scenery with its light on it, merged and cut up by place and style.
class LitScenery {
public:
    LitScenery(const Scenery& scenery, BakedLight light);

    /// Those of all the surfaces, one after the other.
    std::vector<DrawVertex> Vertices() const;
    const std::vector<Surface>& Surfaces() const { return _surfaces; }
    const Texture& Lightmap() const { return *_lightmap; }
    const LightProbes& Probes() const { return _probes; }

    /// The height of the floor, pavement or table top below a point, if there is one within `reach` metres.
    std::optional<float> GroundBelow(Vec3 point, float reach) const;

private:
    std::vector<Surface> _surfaces;
    TexturePtr _lightmap;
    LightProbes _probes;
    RayTracer _ground;
};

} // namespace engine
