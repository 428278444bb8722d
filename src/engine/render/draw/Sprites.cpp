#include "engine/render/draw/Sprites.h"

#include "engine/render/BlobShadow.h"
#include "engine/render/Halo.h"
#include "engine/render/ParticleEffect.h"
#include "engine/render/Shading.h"
#include "engine/render/draw/LitScenery.h"
#include "engine/render/draw/View.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <span>

namespace engine {
namespace {

constexpr Color SHADOW_COLOR = Color::Hex(0x0a0618);
/// Metres above the ground at which a shadow has faded away. A standing person's hips are well below it.
constexpr float SHADOW_REACH = 2.4f;
/// Metres that a shadow floats, to clear rugs and markings.
constexpr float SHADOW_LIFT = 0.022f;

/// A quad from `from` to `to` and `side` to either side of that line, showing the disc from u = `us.x` to `us.y`.
void AddStrip(Surface& sprites, Vec3 from, Vec3 to, Vec3 side, Vec2 us, Vec4 color) {
    const auto first = static_cast<std::uint32_t>(sprites.vertices.size());
    const Pixel pixel = ToPixel(color);
    sprites.vertices.insert(sprites.vertices.end(), {{from - side, pixel, {us.x, -1}},
                                                     {from + side, pixel, {us.x, 1}},
                                                     {to + side, pixel, {us.y, 1}},
                                                     {to - side, pixel, {us.y, -1}}});
    sprites.AddTriangle({first, first + 1, first + 2});
    sprites.AddTriangle({first, first + 2, first + 3});
}

void AddDisc(Surface& sprites, Vec3 centre, Vec3 across, Vec3 side, Vec4 color) {
    AddStrip(sprites, centre - across, centre + across, side, {-1, 1}, color);
}

bool ShowsBall(const View& view, Vec3 centre, float radius) {
    return view.Shows({centre - radius, centre + radius});
}

void AddHalo(Surface& sprites, const Halo& halo, const View& view) {
    const Vec3 centre = halo.Object().Position();
    if (!ShowsBall(view, centre, halo.Radius() + halo.Length() / 2)) {
        return;
    }
    const Vec3 half = halo.Object().Right() * halo.Length() / 2.0f;
    const float distance = glm::distance(centre, view.eye);
    const Vec3 away = Normalized(centre - view.eye);
    const Vec3 sideways = Normalized(glm::cross(away, half));
    const Vec3 side = (IsZero(sideways) ? Normalized(glm::cross(away, view.right)) : sideways) * halo.Radius();
    const Vec3 across = glm::cross(side, away);
    // It fades as the camera comes into it, where it would only be a veil over the whole screen.
    const Color color = halo.GetColor();
    const Vec4 light(Rgb(color) * color.a * glm::smoothstep(1.0f, 3.0f, distance / halo.Radius()), 0);
    if (IsZero(Vec3(light))) {
        return;
    }

    const std::size_t first = sprites.vertices.size();
    AddStrip(sprites, centre - half - across, centre - half, side, {-1, 0}, light);
    AddStrip(sprites, centre - half, centre + half, side, {0, 0}, light);
    AddStrip(sprites, centre + half, centre + half + across, side, {0, 1}, light);
    // Drawn nearer and smaller it looks the same, but is not cut by its own lamp or the wall behind.
    const float nearer = std::max(1 - halo.Radius() / distance, 0.5f);
    for (DrawVertex& vertex : std::span(sprites.vertices).subspan(first)) {
        vertex.position = glm::mix(view.eye, vertex.position, nearer);
    }
}

void AddParticles(Surface& sprites, const ParticleEffect& effect, const View& view) {
    const ParticleSettings& settings = effect.Settings();
    for (const ParticleEffect::Particle& particle : effect.Particles()) {
        const float radius = Lerp(settings.startSize, settings.endSize, particle.age) * 0.75f;
        const Vec4 color = Premultiplied(Lerp(settings.startColor, settings.endColor, particle.age));
        AddDisc(sprites, particle.position, view.right * radius, view.up * radius,
                color * Vec4(1, 1, 1, !settings.glows));
    }
}

} // namespace

Surface ShadowSprites(Scene& scene, const View& view, const LitScenery& scenery) {
    Surface sprites;
    for (const BlobShadow* shadow : BlobShadow::RunningIn(scene)) {
        const SceneObject& object = shadow->Object();
        const Vec3 position = object.Position();
        if (object.Layer() == ON_HAND_LAYER || !ShowsBall(view, position, SHADOW_REACH)) {
            continue;
        }
        if (const std::optional<float> ground = scenery.GroundBelow(position + UP * 0.15f, SHADOW_REACH)) {
            const Vec3 level = Normalized(Flattened(object.Right()));
            const Vec3 across = IsZero(level) ? RIGHT : level;
            // The disc's faint rim is not counted in the shadow's size.
            const Vec2 half = shadow->Size() * glm::abs(Vec2(object.Scale().x, object.Scale().z)) * 0.62f;
            const float strength = shadow->Strength() * glm::smoothstep(SHADOW_REACH, 0.8f, position.y - *ground);
            AddDisc(sprites, {position.x, *ground + SHADOW_LIFT, position.z}, across * half.x,
                    glm::cross(across, UP) * half.y, Premultiplied(SHADOW_COLOR.WithAlpha(strength)));
        }
    }
    return sprites;
}

Surface AirSprites(Scene& scene, const View& view) {
    Surface sprites;
    for (const Halo* halo : Halo::RunningIn(scene)) {
        AddHalo(sprites, *halo, view);
    }
    for (const ParticleEffect* effect : ParticleEffect::RunningIn(scene)) {
        AddParticles(sprites, *effect, view);
    }
    return sprites;
}

} // namespace engine
