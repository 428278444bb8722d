#pragma once

#include "engine/render/bake/RayTracer.h"

#include <functional>
#include <vector>

namespace engine {

class RandomGenerator;

/// A place at which light is measured, just clear of its surface.
struct LightSample {
    Vec3 position;
    Vec3 normal;
};

/// What a sample sees of its surroundings.
struct Surroundings {
    /// From the sky, the ambient light and what the surfaces throw back.
    Vec3 light{0};
    /// Dims all light in corners and where things meet the floor; 1 in the open. Truer to the eye than to physics.
    float contactShade = 1;
};

/// Measures linear light in the scenery by casting rays. The same sample always gives the same result.
class LightSampler {
public:
    /// The direct light that falls where a ray has landed.
    using LitSurface = std::function<Vec3(const RayTracer::Hit&)>;

    explicit LightSampler(const Scenery& scenery);

    /// From the lamps and the sun, with soft shadows.
    Vec3 Direct(const LightSample& sample) const;
    Surroundings LookAround(const LightSample& sample, int rays, const LitSurface& litSurface) const;
    /// Whether the sample lies inside something, where its darkness would bleed out to what can be seen.
    bool IsBuried(const LightSample& sample) const;

private:
    Vec3 FromLamp(const Scenery::Lamp& lamp, Vec3 color, const LightSample& sample, RandomGenerator& random) const;
    bool IsFromBehind(const RayTracer::Hit& hit, Vec3 direction) const;

    const Scenery& _scenery;
    RayTracer _tracer;
    std::vector<Vec3> _lampColors;
    std::vector<Vec3> _albedos; ///< of each triangle
    Vec3 _sunLight;
    Vec3 _skyLight;
    Vec3 _ambient;
};

} // namespace engine
