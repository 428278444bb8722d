#include "engine/render/bake/LightSampler.h"

#include "engine/math/RandomGenerator.h"
#include "engine/render/Shading.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

namespace engine {
namespace {

constexpr float FARTHEST = 60; ///< metres
/// Metres within which a surface shades its neighbour from the ambient light.
constexpr float OCCLUSION_REACH = 1.2f;
constexpr float CONTACT_REACH = 0.6f; ///< metres
constexpr float CONTACT_DEPTH = 1.5f;
constexpr float DEEPEST_CONTACT_SHADE = 0.35f;
/// More than true, to stand in for the second and later bounces.
constexpr float BOUNCE = 1.25f;
/// Square metres added to a lamp's squared distance, so that it does not burn out what is next to it.
constexpr float FALLOFF_EASING = 1.2f;
constexpr float SUN_SPREAD = 0.05f;
/// Light too faint to be worth a shadow ray.
constexpr float NEGLIGIBLE = 0.0015f;
constexpr int MOST_TUBE_POINTS = 32;
constexpr float TUBE_POINT_SPACING = 0.2f;

RandomGenerator GeneratorFor(const LightSample& sample) {
    const glm::u64vec3 bits(glm::floatBitsToUint(sample.position));
    return RandomGenerator(bits.x ^ (bits.y << 16) ^ (bits.z << 32));
}

/// One of `count` points that cover the unit disc evenly, in a spiral turned by `turn` radians.
Vec2 DiscPoint(int index, int count, float turn) {
    constexpr float GOLDEN_ANGLE = 2.3999632f;
    const float angle = turn + GOLDEN_ANGLE * float(index);
    return Vec2(std::cos(angle), std::sin(angle)) * std::sqrt((float(index) + 0.5f) / float(count));
}

/// Axes of which the third is `normal`.
glm::mat3 AxesAbout(Vec3 normal) {
    const Vec3 across = glm::normalize(glm::cross(std::abs(normal.y) > 0.9f ? RIGHT : UP, normal));
    return {across, glm::cross(normal, across), normal};
}

/// Calls `cast` with rays over the sample's hemisphere, each standing for the same share of its light.
template <class Cast>
void CastAbout(const LightSample& sample, int rays, const Cast& cast) {
    const glm::mat3 axes = AxesAbout(sample.normal);
    const float turn = GeneratorFor(sample).Range(0.0f, 2 * PI);
    for (int index = 0; index < rays; ++index) {
        const Vec2 point = DiscPoint(index, rays, turn);
        cast(Ray{sample.position, axes * Vec3(point, std::sqrt(1 - glm::dot(point, point)))});
    }
}

/// The share of a light that is seen. A few rays settle it, but for the edge of a shadow.
template <class IsClear>
float Visibility(const IsClear& isClear) {
    constexpr int FEW = 4;
    constexpr int MANY = 20;
    int clear = 0;
    for (const int count : {FEW, MANY}) {
        for (int index = 0; index < count; ++index) {
            clear += isClear(index, count);
        }
        if (count == FEW && clear % FEW == 0) {
            return float(clear) / FEW;
        }
    }
    return float(clear) / (FEW + MANY);
}

/// What one point of a lamp gives a sample, shadows aside.
float Strength(const Scenery::Lamp& lamp, Vec3 point, const LightSample& sample) {
    const Vec3 toLamp = point - sample.position;
    const float squared = glm::dot(toLamp, toLamp) + 1e-6f;
    const Vec3 direction = toLamp / std::sqrt(squared);
    const float facing = glm::dot(direction, sample.normal);
    const float fade = 1 - squared / (lamp.settings.range * lamp.settings.range);
    if (facing <= 0 || fade <= 0) {
        return 0;
    }
    float cone = 1;
    if (lamp.settings.spotAngle > 0) {
        const float half = glm::radians(lamp.settings.spotAngle) / 2;
        cone = glm::smoothstep(std::cos(half), std::cos(half * 0.45f), -glm::dot(direction, lamp.forward));
    }
    // Grazing light is lifted a little, which lets a tube wash the wall that it hangs on.
    const float incidence = glm::mix(facing, std::sqrt(facing), 0.4f);
    return incidence * cone * glm::smoothstep(0.0f, 0.8f, fade) * (4 + FALLOFF_EASING) / (squared + FALLOFF_EASING);
}

Vec3 AlbedoOf(const Scenery& scenery, const Scenery::Triangle& triangle) {
    const Material& material = *triangle.material;
    const Color color = scenery.Corner(triangle, 0).color * material.color;
    const Vec2 middle =
        (scenery.Corner(triangle, 0).uv + scenery.Corner(triangle, 1).uv + scenery.Corner(triangle, 2).uv) / 3.0f;
    return ToLinear(material.texture ? color * material.texture->ColorAt(middle) : color);
}

} // namespace

LightSampler::LightSampler(const Scenery& scenery)
    : _scenery(scenery), _tracer(scenery,
                                 [&](const Scenery::Triangle& triangle) {
                                     return triangle.material->blend == Blend::Opaque && scenery.Glow(triangle) < 0.9f;
                                 }),
      _sunLight(ToLinear(scenery.atmosphere.sunLight)), _skyLight(ToLinear(scenery.atmosphere.skyLight)),
      _ambient(ToLinear(scenery.atmosphere.ambient)) {
    for (const Scenery::Lamp& lamp : scenery.lamps) {
        _lampColors.push_back(ToLinear(lamp.settings.color) * lamp.settings.intensity);
    }
    for (const Scenery::Triangle& triangle : scenery.triangles) {
        _albedos.push_back(AlbedoOf(scenery, triangle));
    }
}

Vec3 LightSampler::Direct(const LightSample& sample) const {
    RandomGenerator random = GeneratorFor(sample);
    Vec3 light(0);
    for (std::size_t lamp = 0; lamp < _lampColors.size(); ++lamp) {
        light += FromLamp(_scenery.lamps[lamp], _lampColors[lamp], sample, random);
    }

    const Vec3 towardSun = glm::normalize(_scenery.atmosphere.towardSun);
    if (const float facing = glm::dot(towardSun, sample.normal); facing > 0) {
        const glm::mat3 axes = AxesAbout(towardSun);
        const float turn = random.Range(0.0f, 2 * PI);
        light += _sunLight * facing * Visibility([&](int index, int count) {
                     const Vec3 direction = axes * Vec3(DiscPoint(index, count, turn) * SUN_SPREAD, 1);
                     return !_tracer.IsBlocked({sample.position, direction}, FARTHEST);
                 });
    }
    return light;
}

Vec3 LightSampler::FromLamp(const Scenery::Lamp& lamp, Vec3 color, const LightSample& sample,
                            RandomGenerator& random) const {
    const LightSettings& settings = lamp.settings;
    if (glm::distance(lamp.position, sample.position) > settings.range + settings.length / 2) {
        return Vec3(0);
    }

    // A tube is a row of points. Shadow rays go to each as often as it has a share in the light.
    const int points = std::clamp(int(settings.length / TUBE_POINT_SPACING), 1, MOST_TUBE_POINTS);
    const auto pointAt = [&](int index) {
        return lamp.position + lamp.right * settings.length * ((float(index) + 0.5f) / float(points) - 0.5f);
    };
    std::array<float, MOST_TUBE_POINTS> runningSums;
    float sum = 0;
    for (int index = 0; index < points; ++index) {
        runningSums[index] = sum += Strength(lamp, pointAt(index), sample);
    }
    const Vec3 light = color * sum / float(points);
    if (std::max({light.r, light.g, light.b}) < NEGLIGIBLE) {
        return Vec3(0);
    }

    const float shift = random.Range(0.0f, 1.0f);
    return light * Visibility([&](int index, int count) {
               const float share = sum * (float(index) + shift) / float(count);
               const auto chosen = std::lower_bound(runningSums.begin(), runningSums.begin() + points - 1, share);
               const Vec3 toLamp = pointAt(int(chosen - runningSums.begin())) - sample.position;
               const float reach = glm::length(toLamp) - settings.radius;
               if (reach <= 0) {
                   return true;
               }
               const Vec2 aside = DiscPoint(index, count, shift * 2 * PI) * settings.radius;
               const Vec3 direction = glm::normalize(toLamp + AxesAbout(glm::normalize(toLamp)) * Vec3(aside, 0));
               // Part of a large lamp may be sunk in the surface that it hangs on, which casts no shadow on itself.
               const bool sunk = glm::dot(direction, sample.normal) <= 0;
               return !_tracer.IsBlocked({sample.position, sunk ? glm::normalize(toLamp) : direction}, reach);
           });
}

Surroundings LightSampler::LookAround(const LightSample& sample, int rays, const LitSurface& litSurface) const {
    Vec3 light(0);
    float contact = 0;
    CastAbout(sample, rays, [&](const Ray& ray) {
        const std::optional<RayTracer::Hit> hit = _tracer.Nearest(ray, FARTHEST);
        if (!hit) {
            light += _ambient + (ray.direction.y > 0 ? _skyLight : Vec3(0));
            return;
        }
        contact += std::max(1 - hit->distance / CONTACT_REACH, 0.0f);
        light += _ambient * glm::mix(0.3f, 1.0f, std::min(hit->distance / OCCLUSION_REACH, 1.0f));
        if (!IsFromBehind(*hit, ray.direction)) {
            // One ray that lands right beside a lamp must not leave a bright speck.
            light += glm::min(_albedos[hit->triangle] * litSurface(*hit), 0.7f) * BOUNCE;
        }
    });
    return {light / float(rays), std::max(1 - CONTACT_DEPTH * contact / float(rays), DEEPEST_CONTACT_SHADE)};
}

bool LightSampler::IsBuried(const LightSample& sample) const {
    constexpr int RAYS = 10;
    int fromBehind = 0;
    CastAbout(sample, RAYS, [&](const Ray& ray) {
        const std::optional<RayTracer::Hit> hit = _tracer.Nearest(ray, FARTHEST);
        fromBehind += hit && IsFromBehind(*hit, ray.direction);
    });
    return fromBehind >= RAYS * 4 / 10;
}

bool LightSampler::IsFromBehind(const RayTracer::Hit& hit, Vec3 direction) const {
    return glm::dot(_scenery.triangles[hit.triangle].normal, direction) > 0;
}

} // namespace engine
