#include "engine/render/draw/FrameComposer.h"

#include "engine/render/Gizmos.h"
#include "engine/render/Outline.h"
#include "engine/render/draw/ScreenLines.h"
#include "engine/render/draw/Sky.h"
#include "engine/render/draw/Sprites.h"
#include "engine/render/draw/View.h"

namespace engine {
namespace {

constexpr float GIZMO_WIDTH = 1.5f; ///< pixels

LitScenery LitSceneryOf(Scene& scene, const std::filesystem::path& lightFile) {
    const Scenery scenery(scene);
    return {scenery, BakedLight::LoadOrBake(scenery, lightFile)};
}

} // namespace

FrameComposer::FrameComposer(Scene& scene, const std::filesystem::path& lightFile)
    : _scene(scene), _scenery(LitSceneryOf(scene, lightFile)), _sky(MakeSky(scene.GetSystem<Atmosphere>())) {}

void FrameComposer::Compose(Frame& frame, const View& view, const Gizmos& gizmos) {
    std::vector<Sighted> world;
    std::vector<Sighted> onHand;
    for (const Surface& surface : _scenery.Surfaces()) {
        if (view.Shows(surface.bounds)) {
            world.push_back({&surface, glm::distance(surface.bounds.Centre(), view.eye)});
        }
    }
    _moving.ForgetDestroyed();
    for (const MeshRenderer* renderer : MeshRenderer::RunningIn(_scene)) {
        if (!renderer->IsStatic()) {
            for (const Surface& surface : _moving.SurfacesOf(*renderer, view)) {
                (renderer->Object().Layer() == ON_HAND_LAYER ? onHand : world)
                    .push_back({&surface, glm::distance(surface.bounds.Centre(), view.eye)});
            }
        }
    }

    AddSolids(frame, frame.solids, world, view.eye);
    frame.Add(frame.sky, _sky, Vec3(0));
    frame.Add(frame.shadowSprites, ShadowSprites(_scene, view, _scenery), view.eye);
    AddTranslucent(frame, frame.translucent, world, view.eye);
    frame.Add(frame.airSprites, AirSprites(_scene, view), view.eye);
    for (const Outline* outline : Outline::RunningIn(_scene)) {
        AddOutline(frame, view, outline->Object(), outline->GetColor());
    }
    AddSolids(frame, frame.onHand, onHand, view.eye);
    AddTranslucent(frame, frame.onHand, onHand, view.eye);
    for (const Gizmos::Segment& segment : gizmos.Segments()) {
        AddScreenLine(frame.gizmos, view, segment.from, segment.to, {segment.color, GIZMO_WIDTH});
    }
}

void FrameComposer::AddSolids(Frame& frame, std::vector<Batch>& batches, std::vector<Sighted> surfaces, Vec3 eye) {
    // Style by style and from near to far, with the floors and walls last: what is hidden is then seldom shaded.
    std::erase_if(surfaces, [](const Sighted& sighted) { return sighted.surface->style.blended; });
    std::ranges::stable_sort(surfaces, {}, [](const Sighted& sighted) {
        return std::pair(sighted.surface->style.lightmapped, sighted.distance);
    });
    std::vector<DrawStyle> styles;
    for (const Sighted& sighted : surfaces) {
        if (std::ranges::find(styles, sighted.surface->style) == styles.end()) {
            styles.push_back(sighted.surface->style);
        }
    }
    for (const DrawStyle& style : styles) {
        for (const Sighted& sighted : surfaces) {
            if (sighted.surface->style == style) {
                frame.Add(batches, *sighted.surface, eye);
            }
        }
    }
}

void FrameComposer::AddTranslucent(Frame& frame, std::vector<Batch>& batches, std::vector<Sighted> surfaces, Vec3 eye) {
    std::erase_if(surfaces, [](const Sighted& sighted) { return !sighted.surface->style.blended; });
    std::ranges::stable_sort(surfaces, std::greater(), &Sighted::distance);
    for (const Sighted& sighted : surfaces) {
        frame.Add(batches, *sighted.surface, eye);
    }
}

void FrameComposer::AddOutline(Frame& frame, const View& view, const SceneObject& object, Color color) {
    for (const MeshRenderer* renderer : object.FindAll<MeshRenderer>()) {
        const auto surfaces = renderer->IsRunning() ? _moving.SurfacesOf(*renderer, view) : std::span<const Surface>();
        for (Surface mask : surfaces) {
            mask.style = {};
            frame.Add(frame.outlineMask, mask, view.eye);
        }
        if (!surfaces.empty()) {
            AddSilhouette(frame.outlines, view, _moving.ShapeOf(renderer->GetMesh()), object.WorldMatrix(), color);
        }
    }
    for (const SceneObject* child : object.Children()) {
        if (child->IsActive() && child->Layer() != ON_HAND_LAYER && !child->Find<Outline>()) {
            AddOutline(frame, view, *child, color);
        }
    }
}

} // namespace engine
