#include "engine/render/draw/Rehearsal.h"

#include "engine/render/MeshRenderer.h"

#include <bit>

namespace engine {
namespace {

/// One living texture of each kind that a driver may sample with different code.
std::vector<const Texture*> KindsOfTexture() {
    std::map<std::tuple<Texture::Sampling, bool, bool>, const Texture*> kinds;
    for (const auto& texture : Texture::Living()) {
        const glm::uvec2 size = texture->Size();
        kinds[{texture->GetSampling(), std::has_single_bit(size.x), std::has_single_bit(size.y)}] = texture.get();
    }
    std::vector<const Texture*> textures;
    for (const auto& [kind, texture] : kinds) {
        textures.push_back(texture);
    }
    return textures;
}

} // namespace

Frame RehearsalFor(const Scene& scene) {
    Frame frame{.vertices = {DrawVertex{}}, .indices = {0, 0, 0}};
    frame.shadowSprites = frame.outlineMask = {{.count = 3}};
    const auto rehearse = [&frame](const Material& material) {
        if (std::ranges::find(frame.solids, DrawStyle(material), &Batch::style) == frame.solids.end()) {
            frame.solids.push_back({.style = DrawStyle(material), .count = 3});
        }
    };
    rehearse({.blend = Blend::Alpha});
    for (const MeshRenderer* renderer : scene.FindAll<MeshRenderer>()) {
        for (const MaterialPtr& material : renderer->Materials()) {
            rehearse(*material);
        }
    }

    const CanvasQuad plain{.max = Vec2(1), .topColor = colors::CLEAR, .bottomColor = colors::CLEAR};
    CanvasQuad round = plain;
    round.cornerRadius = 1;
    std::vector<CanvasQuad> quads{plain, round};
    for (const Texture* texture : KindsOfTexture()) {
        quads.emplace_back(plain).texture = texture;
        frame.solids.push_back({.count = 3});
        frame.solids.back().style.emissionMap = texture;
    }
    frame.outlines.Add({&round, 1}, Mat4(1));
    frame.worldCanvases.Add(quads, Mat4(1));
    frame.gizmos.Add(quads, Mat4(1)); // Drawn as the screen's canvases are.
    return frame;
}

} // namespace engine
