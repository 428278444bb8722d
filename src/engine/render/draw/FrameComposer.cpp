#include "engine/render/draw/FrameComposer.h"

#include "engine/render/Gizmos.h"
#include "engine/render/Outline.h"
#include "engine/render/Parallel.h"
#include "engine/render/draw/ScreenLines.h"
#include "engine/render/draw/Sky.h"
#include "engine/render/draw/Sprites.h"
#include "engine/render/draw/View.h"

#include <algorithm>
#include <functional>
#include <map>
#include <optional>
#include <span>
#include <unordered_set>
#include <utility>

namespace engine {
namespace {

constexpr float GIZMO_WIDTH = 1.5f; ///< pixels
/// Pixels below which a letter or an icon on a world canvas is only a speck.
constexpr float SMALLEST_QUAD = 2.2f;
/// Pixels a canvas unit from which its text can be read, so that even a decimal point must stay.
constexpr float LEGIBLE = 0.09f;

void AddWorldCanvases(CanvasMesh& mesh, const View& view, std::vector<WorldCanvas>& canvases) {
    const auto distanceTo = [&](const WorldCanvas& canvas) { return glm::distance(Vec3(canvas.toWorld[3]), view.eye); };
    std::ranges::stable_sort(canvases, std::greater(), distanceTo);
    for (WorldCanvas& canvas : canvases) {
        const float pixelsPerUnit = glm::length(canvas.toWorld[1]) / (view.pixelAngle * distanceTo(canvas));
        std::erase_if(canvas.quads, [&](const CanvasQuad& quad) {
            const Vec2 size = glm::abs(quad.transform * Vec3(quad.max - quad.min, 0));
            return pixelsPerUnit < LEGIBLE && std::max(size.x, size.y) * pixelsPerUnit < SMALLEST_QUAD;
        });
        mesh.Add(canvas.quads, view.viewProjection * canvas.toWorld, pixelsPerUnit);
    }
}

LitScenery LitSceneryOf(Scene& scene, const std::filesystem::path& lightFile) {
    const Scenery scenery(scene);
    return {scenery, BakedLight::LoadOrBake(scenery, lightFile), scene.GetSystem<Interior>()};
}

} // namespace

FrameComposer::FrameComposer(Scene& scene, const std::filesystem::path& lightFile)
    : _scene(scene), _scenery(LitSceneryOf(scene, lightFile)), _sky(MakeSky(scene.GetSystem<Atmosphere>())) {}

void FrameComposer::ComposeBackdrop(Frame& frame, const View& view) const {
    frame.Clear();
    AddScenery(frame, view, true);
}

void FrameComposer::ComposeTrimmings(Frame& frame, const View& view) const {
    frame.Clear();
    AddScenery(frame, view, false);
    Batcher(frame, view).Add(frame.sky, SkyAround(_sky, view.eye));
}

void FrameComposer::ComposeRest(Frame& frame, const View& view, std::vector<WorldCanvas> canvases,
                                const Gizmos& gizmos) {
    frame.Clear();
    auto canvasesAdded = Meanwhile([&] { AddWorldCanvases(frame.worldCanvases, view, canvases); });
    Batcher::Surfaces world;
    for (const auto& [surface, layer] : _scenery.Pieces()) {
        if (surface.style.blended && view.Shows(surface.bounds, surface.side)) {
            world.push_back(&surface);
        }
    }
    Batcher::Surfaces still;
    Batcher::Surfaces onHand;
    frame.still.sceneryTextures = _scenery.TextureVersions();
    _moving.BeginFrame();
    for (const MeshRenderer* renderer : MeshRenderer::RunningIn(_scene)) {
        if (renderer->IsStatic()) {
            continue;
        }
        const std::span<const Surface> surfaces = _moving.SurfacesOf(*renderer, view);
        const bool inHand = renderer->Object().Layer() == ON_HAND_LAYER;
        const std::optional<std::uint64_t> stillSince = _moving.StillSince(*renderer);
        if (stillSince && !inHand && !surfaces.empty()) {
            frame.still.renderers.emplace_back(renderer, *stillSince);
        }
        for (const Surface& surface : surfaces) {
            (inHand ? onHand : stillSince && !surface.style.blended ? still : world).push_back(&surface);
        }
    }
    const View throughWalls = view.ThroughWalls();
    Batcher::Surfaces outlined;
    std::vector<Silhouette> silhouettes;
    for (const Outline* outline : Outline::RunningIn(_scene)) {
        AddOutline(outlined, silhouettes, throughWalls, outline->Object(), outline->GetColor());
    }
    // What moves in sight marks where it is outlined as it is drawn, all of it, as if there were no walls: behind a
    // wall, what the room's openings do not show is hidden by the wall itself. The rest is drawn for the marks alone.
    Batcher::Surfaces marking;
    Batcher::Surfaces unmarked;
    const std::unordered_set<const Surface*> moving(world.begin(), world.end());
    std::unordered_set<const Surface*> marked;
    for (const Surface* surface : outlined) {
        const bool marks = !surface->style.blended && moving.contains(surface);
        if (!marks) {
            unmarked.push_back(surface);
        } else if (marked.insert(surface).second) {
            marking.push_back(surface);
        }
    }
    std::erase_if(world, [&](const Surface* surface) { return marked.contains(surface); });
    Batcher batcher(frame, view);
    auto solidsAdded = Meanwhile([&] {
        batcher.AddOpaque(frame.stillSolids, still);
        batcher.AddOpaque(frame.solids, world);
        Batcher(frame, throughWalls).AddOpaque(frame.outlinedSolids, marking);
    });
    for (const Silhouette& silhouette : silhouettes) {
        AddSilhouette(frame.outlines, view, *silhouette.shape, silhouette.toWorld, silhouette.color);
    }
    const Surface shadows = ShadowSprites(_scene, view, _scenery);
    const Surface glows = AirSprites(_scene, view);

    solidsAdded.Wait();
    batcher.Add(frame.shadowSprites, shadows);
    batcher.AddBlended(frame.translucent, world);
    batcher.Add(frame.airSprites, glows);
    Batcher(frame, throughWalls).Add(frame.outlineMask, unmarked);
    batcher.AddOpaque(frame.onHand, onHand);
    batcher.AddBlended(frame.onHand, onHand);
    canvasesAdded.Wait();
    for (const Gizmos::Segment& segment : gizmos.Segments()) {
        AddScreenLine(frame.gizmos, view, segment.from, segment.to, {segment.color, GIZMO_WIDTH});
    }
}

void FrameComposer::AddScenery(Frame& frame, const View& view, bool lightmapped) const {
    // This side of the walls goes before the other, and on each side the layers go from front to back.
    std::map<std::pair<bool, LitScenery::Layer>, Batcher::Surfaces> tiers;
    for (const auto& [surface, layer] : _scenery.Pieces()) {
        if (!surface.style.blended && bool(surface.style.lightmap) == lightmapped &&
            view.Shows(surface.bounds, surface.side)) {
            tiers[{view.IsWalledOff(surface.side), layer}].push_back(&surface);
        }
    }
    Batcher batcher(frame, view);
    for (const auto& [tier, surfaces] : tiers) {
        batcher.AddOpaque(frame.scenery, surfaces);
    }
}

void FrameComposer::AddOutline(Batcher::Surfaces& surfaces, std::vector<Silhouette>& silhouettes, const View& view,
                               const SceneObject& object, Color color) {
    for (const MeshRenderer* renderer : object.FindAll<MeshRenderer>()) {
        const auto own = renderer->IsRunning() ? _moving.SurfacesOf(*renderer, view) : std::span<const Surface>();
        for (const Surface& surface : own) {
            surfaces.push_back(&surface);
        }
        if (!own.empty()) {
            silhouettes.push_back({&_moving.ShapeOf(renderer->GetMesh()), object.WorldMatrix(), color});
        }
    }
    for (const SceneObject* child : object.Children()) {
        if (child->IsActive() && child->Layer() != ON_HAND_LAYER && !child->Find<Outline>()) {
            AddOutline(surfaces, silhouettes, view, *child, color);
        }
    }
}

} // namespace engine
