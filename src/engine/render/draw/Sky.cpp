/*
 * Models the sky as coloured vertices on a unit sphere, with no texture. MakeSky lays a dome of
 * rings and then adds stars and clouds as small fans, all shaded by the same function of
 * direction, so that a fan's rim matches the dome behind it. SkyAround then scales a copy and
 * moves it to the eye.
 */
#include "engine/render/draw/Sky.h"

#include "engine/math/RandomGenerator.h"
#include "engine/render/Shading.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace engine {
namespace {

constexpr int DOME_SIDES = 32;
constexpr float DOME_RINGS[] = {-4, 0, 3, 7, 12, 18, 25, 33, 43, 55, 70, 90}; ///< degrees above the horizon

Vec3 Direction(float bearing, float elevation) {
    return FromEuler({-elevation, bearing, 0}) * FORWARD;
}

/// 1 toward the sun and 0 away from it.
float Sunward(const Atmosphere& atmosphere, Vec3 direction) {
    return 0.5f + 0.5f * glm::dot(Normalized(Flattened(direction)), Normalized(Flattened(atmosphere.towardSun)));
}

// The layers go on in order, and haze comes last so that it hides the others low down: the ring at
// -4 degrees has a height of about -0.07, under -0.06, and is pure haze. The sunset's edges are
// reversed to make it fade upward, and the cube keeps it near the sun: at a sunward of 0.5 only an
// eighth is left.
Color SkyColor(const Atmosphere& atmosphere, Vec3 direction) {
    const float height = direction.y;
    const float sunward = Sunward(atmosphere, direction);
    Color color = Lerp(atmosphere.horizon, atmosphere.midSky, glm::smoothstep(-0.1f, 0.3f + 0.22f * sunward, height));
    color = Lerp(color, atmosphere.zenith, glm::smoothstep(0.2f, 0.95f, height));
    color = Lerp(color, atmosphere.sunset, sunward * sunward * sunward * glm::smoothstep(0.42f, 0.0f, height));
    return Lerp(atmosphere.haze, color, glm::smoothstep(-0.06f, 0.03f, height));
}

std::uint32_t AddVertex(Surface& sky, Vec3 direction, Color color) {
    sky.vertices.push_back({direction, Pixel::From(color)});
    return static_cast<std::uint32_t>(sky.vertices.size() - 1);
}

void AddDome(Surface& sky, const Atmosphere& atmosphere) {
    for (const float elevation : DOME_RINGS) {
        for (int side = 0; side <= DOME_SIDES; ++side) {
            const Vec3 direction = Direction(360.0f * float(side) / DOME_SIDES, elevation);
            const std::uint32_t here = AddVertex(sky, direction, SkyColor(atmosphere, direction));
            // The first ring, vertices 0 to 32, has nothing below it to join. This counts from
            // zero, so the dome must go into an empty surface.
            if (side > 0 && here > DOME_SIDES) {
                const std::uint32_t below = here - DOME_SIDES - 1;
                sky.AddTriangle({here - 1, here, below});
                sky.AddTriangle({here - 1, below, below - 1});
            }
        }
    }
}

/// An oval, in degrees, whose middle is tinted and whose rim has the colour of the sky behind it.
void AddPatch(Surface& sky, const Atmosphere& atmosphere, Vec2 centre, Vec2 radii, Color tint, int sides) {
    const Vec3 middle = Direction(centre.x, centre.y);
    // The tint's alpha is spent here as a blend over the sky, so the patch needs no blending when
    // drawn.
    const std::uint32_t hub = AddVertex(sky, middle, Lerp(SkyColor(atmosphere, middle), tint.WithAlpha(1), tint.a));
    for (int side = 0; side <= sides; ++side) {
        const float angle = 2 * PI * float(side) / float(sides);
        // Degrees of bearing narrow with elevation, so they are widened to keep the shape: at 60
        // degrees up, a radius of 0.2 spans 0.4 of bearing.
        const Vec2 rim = centre + radii * Vec2(std::sin(angle) / std::cos(glm::radians(centre.y)), std::cos(angle));
        const Vec3 direction = Direction(rim.x, rim.y);
        const std::uint32_t here = AddVertex(sky, direction, SkyColor(atmosphere, direction));
        if (side > 0) {
            sky.AddTriangle({hub, here - 1, here});
        }
    }
}

} // namespace

Surface MakeSky(const Atmosphere& atmosphere) {
    constexpr int STARS = 110;
    constexpr int CLOUDS = 12;
    Surface sky{.side = Side::Outside};
    AddDome(sky, atmosphere);

    RandomGenerator random(7); // The sky is the same in every game.
    // Stars and clouds share one random sequence, so changing the number of stars or their draws
    // also changes the clouds.
    for (int star = 0; star < STARS; ++star) {
        const Vec2 centre{random.Range(0.0f, 360.0f), random.Range(26.0f, 78.0f)};
        // Stars dim toward the horizon: at 30 degrees up, one keeps two thirds of its strength.
        const Color tint = colors::WHITE.WithAlpha(random.Range(0.5f, 1.0f) * std::min(centre.y / 45, 1.0f));
        AddPatch(sky, atmosphere, centre, Vec2(random.Range(0.13f, 0.24f)), tint, 4);
    }
    for (int cloud = 0; cloud < CLOUDS; ++cloud) {
        const Vec2 centre{360.0f * float(cloud) / CLOUDS, 10 + 6 * float(cloud % 3) + random.Range(0.0f, 2.0f)};
        const Color lit = Lerp(atmosphere.horizon, atmosphere.sunset, Sunward(atmosphere, Direction(centre.x, 0)));
        AddPatch(sky, atmosphere, centre, {random.Range(11.0f, 19.0f), random.Range(1.0f, 1.8f)}, lit.WithAlpha(0.55f),
                 14);
    }
    return sky;
}

// Expects the unit sky from MakeSky each time; passing a result back in would scale it by 100
// again.
Surface SkyAround(Surface sky, Vec3 eye) {
    constexpr float DISTANCE = 100;
    for (DrawVertex& vertex : sky.vertices) {
        vertex.position = eye + vertex.position * DISTANCE;
    }
    for (Surface::Triangle& triangle : sky.triangles) {
        triangle.plane = {0, 0, 0, 1}; // It faces the eye wherever that is.
    }
    return sky;
}

} // namespace engine
