#pragma once

#include "engine/render/bake/BakedLight.h"
#include "engine/render/bake/RayTracer.h"
#include "engine/render/draw/Surface.h"

#include <optional>
#include <vector>

namespace engine {

/// The scenery with its light on it, merged and cut up by place and style.
class LitScenery {
public:
    /// What lies on what, from front to back. Drawn in this order, little is shaded that is then covered.
    enum class Layer {
        Details,
        LargeFaces,
        Shell, ///< the ground, and the room's walls and ceiling
    };

    struct Piece {
        Surface surface;
        Layer layer;
    };

    LitScenery(const Scenery& scenery, BakedLight light, const Interior& interior);

    /// Those of all the surfaces, one after the other.
    std::vector<DrawVertex> Vertices() const;
    const std::vector<Piece>& Pieces() const { return _pieces; }
    const LightProbes& Probes() const { return _probes; }
    /// Those of the textures that it is drawn with, added up: they rise when any of them changes.
    unsigned TextureVersions() const;

    /// The height of the floor, pavement or table top below a point, if there is one within `reach` metres.
    std::optional<float> GroundBelow(Vec3 point, float reach) const;

private:
    std::vector<Piece> _pieces;
    std::vector<const Texture*> _textures;
    TexturePtr _lightmap;
    LightProbes _probes;
    RayTracer _ground;
};

} // namespace engine
