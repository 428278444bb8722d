/*
 * Turns the scene into lists of batches in four calls. The two for the scenery and sky read only
 * what the constructor made. `ComposeMoving` poses the other meshes and sorts pointers to their
 * surfaces into solids, still solids and those left in `_between`, then starts a job that lays the
 * outline strokes into `_strokes`. `ComposeRest` takes up both, so it must follow `ComposeMoving`
 * before the meshes are posed anew.
 */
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
#include <iterator>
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

// Sorts the canvases from the farthest to the nearest, so that near ones are drawn over far ones,
// and thins out those too small to read.
void AddWorldCanvases(CanvasMesh& mesh, const View& view, std::vector<WorldCanvas>& canvases) {
    const auto distanceTo = [&](const WorldCanvas& canvas) { return glm::distance(Vec3(canvas.toWorld[3]), view.eye); };
    std::ranges::stable_sort(canvases, std::greater(), distanceTo);
    for (WorldCanvas& canvas : canvases) {
        // The length of one canvas unit in the world, divided by what a pixel spans at that
        // distance. With units of 0.001, a pixel angle of 0.001 and a distance of 20, a unit is
        // 0.05 pixels.
        const float pixelsPerUnit = glm::length(canvas.toWorld[1]) / (view.pixelAngle * distanceTo(canvas));
        // Both limits must be undercut. At 0.05 pixels a unit, quads whose longer side is under 44
        // units go, while a long thin line stays. At 0.1 nothing is dropped. The zero in the
        // vector leaves the quad's offset out of its size.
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

// Members are initialised in the order of their declaration: `_moving` takes the probes of
// `_scenery`, so it must stay declared after it.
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

void FrameComposer::ComposeMoving(Frame& frame, const View& view, const StillContent* shown) {
    // Strokes laid for a frame that the canvases came to hide are waited for.
    _stroking = {};
    frame.Clear();
    // These pointers lead into surfaces that `_moving` owns. They are dropped before `BeginFrame`,
    // which may erase the entries behind them.
    _between = {};
    Batcher::Surfaces still;
    Batcher::Surfaces moving;
    frame.still.sceneryTextures = _scenery.TextureVersions();
    _moving.BeginFrame();
    std::vector<const MeshRenderer*> renderers;
    std::ranges::copy_if(MeshRenderer::RunningIn(_scene), std::back_inserter(renderers),
                         [](const MeshRenderer* renderer) { return !renderer->IsStatic(); });
    // Has one span for each renderer, in the same order, and an empty one for a renderer out of
    // view, so one index serves both lists.
    const std::vector<std::span<const Surface>> posed = _moving.SurfacesOf(renderers, view);
    for (std::size_t index = 0; index < renderers.size(); ++index) {
        const MeshRenderer* renderer = renderers[index];
        const std::span<const Surface> surfaces = posed[index];
        const bool inHand = renderer->Object().Layer() == ON_HAND_LAYER;
        const std::optional<std::uint64_t> stillSince = _moving.StillSince(*renderer);
        // Only still renderers in view are listed. One that leaves the view therefore changes
        // `frame.still` just as one that moves does, and the kept picture no longer matches.
        if (stillSince && !inHand && !surfaces.empty()) {
            frame.still.renderers.emplace_back(renderer, *stillSince);
        }
        for (const Surface& surface : surfaces) {
            // Blended surfaces of the world wait for `ComposeRest`, where they join the scenery's.
            // What is in hand goes to its own list, blended or not, and is never counted as still.
            if (surface.style.blended && !inHand) {
                _between.blended.push_back(&surface);
            } else {
                (inHand ? _between.onHand : stillSince ? still : moving).push_back(&surface);
            }
        }
    }
    // Outlined meshes that the walls hide are followed with this view too. One that was posed
    // above and has not changed is not posed again, so its surfaces keep their addresses and can
    // be matched by pointer below.
    const View throughWalls = view.ThroughWalls();
    Batcher::Surfaces outlined;
    std::vector<Silhouette> silhouettes;
    for (const Outline* outline : Outline::RunningIn(_scene)) {
        AddOutline(outlined, silhouettes, throughWalls, outline->Object(), outline->GetColor());
    }
    // The strokes need nothing more of the scene, so they are laid while the canvases are.
    _stroking = Meanwhile([this, view, silhouettes = std::move(silhouettes)] {
        _strokes = {};
        for (const Silhouette& silhouette : silhouettes) {
            AddSilhouette(_strokes, view, *silhouette.shape, silhouette.toWorld, silhouette.color);
        }
    });
    // What moves in sight marks where it is outlined as it is drawn, all of it, as if there were no walls: behind a
    // wall, what the room's openings do not show is hidden by the wall itself. The rest is drawn for the marks alone.
    Batcher::Surfaces marking;
    const std::unordered_set<const Surface*> solid(moving.begin(), moving.end());
    std::unordered_set<const Surface*> marked;
    for (const Surface* surface : outlined) {
        // If an outlined mesh has a moving opaque part and a glass part, the first goes to
        // `marking` and the second to `unmarked`. Still surfaces and those hidden by walls are
        // also unmarked. The set keeps a surface that is reached twice from being drawn twice as a
        // solid.
        if (!solid.contains(surface)) {
            _between.unmarked.push_back(surface);
        } else if (marked.insert(surface).second) {
            marking.push_back(surface);
        }
    }
    // The marking surfaces are drawn in `outlinedSolids`, so they must not stay among the plain
    // solids as well.
    std::erase_if(moving, [&](const Surface* surface) { return marked.contains(surface); });
    Batcher batcher(frame, view);
    // Without a kept picture the still solids are always added. If the picture matches,
    // `stillSolids` stays empty, but `frame.still` is filled in either case for the next
    // comparison.
    if (!shown || *shown != frame.still) {
        batcher.AddOpaque(frame.stillSolids, still);
    }
    batcher.AddOpaque(frame.solids, moving);
    Batcher(frame, throughWalls).AddOpaque(frame.outlinedSolids, marking);
}

void FrameComposer::ComposeRest(Frame& frame, const View& view, std::vector<WorldCanvas> canvases,
                                const Gizmos& gizmos) {
    frame.Clear();
    // The job sorts and thins this call's own copy of the canvases, and writes only to
    // `frame.worldCanvases`, so the other lists can be filled meanwhile. It refers to locals and
    // must be waited for before they go.
    auto canvasesAdded = Meanwhile([&] { AddWorldCanvases(frame.worldCanvases, view, canvases); });
    Batcher::Surfaces blended;
    // `AddScenery` passes over blended pieces, so they are picked up here and batched together
    // with the moving ones.
    for (const auto& [surface, layer] : _scenery.Pieces()) {
        if (surface.style.blended && view.Shows(surface.bounds, surface.side)) {
            blended.push_back(&surface);
        }
    }
    blended.insert(blended.end(), _between.blended.begin(), _between.blended.end());
    Batcher batcher(frame, view);
    batcher.Add(frame.shadowSprites, ShadowSprites(_scene, view, _scenery));
    batcher.AddBlended(frame.translucent, blended);
    batcher.Add(frame.airSprites, AirSprites(_scene, view));
    Batcher(frame, view.ThroughWalls()).Add(frame.outlineMask, _between.unmarked);
    // Both calls get the same mixed list, so each has to take only its own kind. The opaque
    // batches come first in `onHand`.
    batcher.AddOpaque(frame.onHand, _between.onHand);
    batcher.AddBlended(frame.onHand, _between.onHand);
    canvasesAdded.Wait();
    // The strokes may be moved out only once their job is done. The next job starts by resetting
    // `_strokes`.
    _stroking.Wait();
    frame.outlines = std::move(_strokes);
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
            // False sorts before true, so the key {false, Shell} still comes before {true,
            // Details}.
            tiers[{view.IsWalledOff(surface.side), layer}].push_back(&surface);
        }
    }
    Batcher batcher(frame, view);
    for (const auto& [tier, surfaces] : tiers) {
        batcher.AddOpaque(frame.scenery, surfaces);
    }
}

// Walks down the tree and stops at a child with an outline of its own, so that this colour does
// not spread over it. Each renderer in view gives all its surfaces but a single silhouette, since
// the shape covers the whole mesh.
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
