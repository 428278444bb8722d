/*
 * Keeps world-space, lit surfaces for each renderer and rebuilds them only when needed.
 * `BeginFrame` starts a frame; `SurfacesOf` then has `Follow` compare each renderer with what was
 * last seen of it, and runs `Pose` on those that changed. `Follow` works on one thread because it
 * alters the shared maps, while `Pose` writes only to its own entry and can be spread over cores.
 * The frame of the last change, noted in `Follow`, is what `StillSince` goes by.
 */
#include "engine/render/draw/MovingMeshes.h"

#include "engine/render/Parallel.h"
#include "engine/render/Shading.h"
#include "engine/render/bake/LightProbes.h"
#include "engine/render/draw/View.h"

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <iterator>

namespace engine {
namespace {

/// Metres across above which one end of a mesh may stand in another light than the other.
constexpr float WIDE = 1.2f;
/// No side of a moving thing is darker than this, so it can be made out anywhere.
constexpr Vec3 LEAST_BRIGHTNESS{0.5f, 0.48f, 0.56f};
/// Frames in which a mesh must stay as it is before it counts as still.
constexpr std::uint64_t STILL_FRAMES = 30;
/// Tells the sides apart even where the light comes evenly from all around.
constexpr float SIDE_CONTRAST[6] = {0.95f, 1.0f, 1.06f, 0.8f, 1.04f, 1.09f};

LightCube Modelled(LightCube cube) {
    for (int side = 0; side < 6; ++side) {
        // Adding the squares lifts dark sides smoothly and hardly touches bright ones. In red, a
        // measured 0 becomes about 0.45 and a measured 2 about 2.05, before the contrast factor.
        const Vec3 measured = cube.sides[side];
        cube.sides[side] =
            glm::sqrt(measured * measured + LEAST_BRIGHTNESS * LEAST_BRIGHTNESS * 0.8f) * SIDE_CONTRAST[side];
    }
    return cube;
}

unsigned TextureVersions(const std::vector<MaterialPtr>& materials) {
    unsigned sum = 0;
    for (const MaterialPtr& material : materials) {
        for (const TexturePtr& texture : {material->texture, material->emissionMap}) {
            sum += texture ? texture->Version() : 0;
        }
    }
    return sum;
}

} // namespace

void MovingMeshes::BeginFrame() {
    ++_frame;
    // Entries are keyed by address, so those whose renderer is gone are removed. Spans into their
    // surfaces end here.
    std::erase_if(_posed, [](const auto& entry) { return !entry.second.renderer; });
}

std::span<const Surface> MovingMeshes::SurfacesOf(const MeshRenderer& renderer, const View& view) {
    std::vector<Posed*> moved;
    const Posed* posed = Follow(renderer, view, moved);
    for (Posed* each : moved) {
        Pose(*each);
    }
    return posed ? std::span<const Surface>(posed->surfaces) : std::span<const Surface>();
}

std::vector<std::span<const Surface>> MovingMeshes::SurfacesOf(std::span<const MeshRenderer* const> renderers,
                                                               const View& view) {
    std::vector<Posed*> inView;
    std::vector<Posed*> moved;
    for (const MeshRenderer* renderer : renderers) {
        // A renderer out of view adds a null, so that the result lines up with `renderers`.
        inView.push_back(Follow(*renderer, view, moved));
    }
    // A few cores share the posing, which takes each of them a few microseconds a mesh.
    constexpr std::size_t HELPERS = 3;
    constexpr std::size_t WORTH_SHARING = 16;
    // Hands each index to one thread only. `Follow` notes the materials as soon as it lists a
    // mesh, so a mesh is not listed twice.
    std::atomic<std::size_t> next = 0;
    const auto pose = [&] {
        for (std::size_t index; (index = next++) < moved.size();) {
            Pose(*moved[index]);
        }
    };
    std::vector<Pending> helpers;
    // Below 16 meshes this thread does all the work; from 16 on, three helpers join it.
    for (std::size_t helper = 0; helper < HELPERS && moved.size() >= WORTH_SHARING; ++helper) {
        helpers.push_back(Meanwhile(pose));
    }
    pose();
    // The helpers use `next` and `moved`, which are locals here, and the surfaces may be read only
    // once all are posed.
    for (Pending& helper : helpers) {
        helper.Wait();
    }
    std::vector<std::span<const Surface>> surfaces;
    for (const Posed* posed : inView) {
        surfaces.push_back(posed ? std::span<const Surface>(posed->surfaces) : std::span<const Surface>());
    }
    return surfaces;
}

// Brings a renderer's entry up to date and lists it in `moved` if its surfaces must be rebuilt.
// Gives null if it has no mesh or is out of view.
MovingMeshes::Posed* MovingMeshes::Follow(const MeshRenderer& renderer, const View& view, std::vector<Posed*>& moved) {
    if (!renderer.GetMesh()) {
        return nullptr;
    }
    Posed& posed = _posed[&renderer];
    const SceneObject& object = renderer.Object();
    const bool isNew = !posed.renderer;
    if (isNew) {
        posed.renderer = renderer;
        posed.shape = &ShapeOf(renderer.GetMesh());
    }
    if (isNew || posed.poseVersion != object.PoseVersion()) {
        posed.changedIn = _frame;
        posed.poseVersion = object.PoseVersion();
        posed.bounds = posed.shape->LocalBounds().Transformed(object.WorldMatrix());
        posed.side = view.SideOf(posed.bounds);
        // An empty list fails the comparison with the renderer's materials further down, which is
        // what has the mesh posed again. As that comes after the test for view, a mesh that moves
        // out of sight is not posed until it is seen.
        posed.materials.clear();
    }
    if (!view.Shows(posed.bounds, posed.side)) {
        return nullptr;
    }

    // Compares the materials themselves with the kept ones, not their pointers, so a material that
    // is altered in place is noticed.
    const auto current = [](const MaterialPtr& material) -> const Material& { return *material; };
    if (!std::ranges::equal(posed.materials, renderer.Materials(), {}, {}, current)) {
        posed.materials.clear();
        std::ranges::transform(renderer.Materials(), std::back_inserter(posed.materials), current);
        moved.push_back(&posed);
        posed.changedIn = _frame;
    }
    // A video plays in a texture.
    if (const unsigned versions = TextureVersions(renderer.Materials()); versions != posed.textureVersions) {
        posed.textureVersions = versions;
        posed.changedIn = _frame;
    }
    return &posed;
}

std::optional<std::uint64_t> MovingMeshes::StillSince(const MeshRenderer& renderer) const {
    const auto posed = _posed.find(&renderer);
    // With a last change in frame 100, frame 129 still gives nothing and frame 130 gives 100. The
    // number tells two rests of the same mesh apart, which a mere yes would not.
    if (posed == _posed.end() || _frame - posed->second.changedIn < STILL_FRAMES) {
        return std::nullopt;
    }
    return posed->second.changedIn;
}

const MeshShape& MovingMeshes::ShapeOf(const MeshPtr& mesh) {
    // Builds the shape only for a mesh not met before. Entries hold pointers to shapes, so these
    // must stay in place as more are added.
    return _shapes.try_emplace(mesh.get(), mesh).first->second;
}

void MovingMeshes::Pose(Posed& posed) const {
    const VertexTransform transform(posed.renderer->Object().WorldMatrix());
    const Vec3 size = posed.bounds.Size();
    // Measured in the world, after scaling and turning. A table 2 metres long looks up the light
    // at each vertex, while a cup makes do with that at its centre.
    const bool wide = std::max({size.x, size.y, size.z}) > WIDE;
    const LightCube atCentre = Modelled(_probes.At(posed.bounds.Centre()));

    posed.surfaces.resize(posed.shape->Parts().size());
    for (std::size_t slot = 0; slot < posed.surfaces.size(); ++slot) {
        const MeshShape::Part& part = posed.shape->Parts()[slot];
        // The renderer must have a material for each part of its mesh.
        const Material& material = posed.materials[slot];
        Surface& surface = posed.surfaces[slot];
        surface.style = DrawStyle(material);
        // Every part gets the bounds of the whole mesh, so the parts are culled together.
        surface.bounds = posed.bounds;
        surface.side = posed.side;

        surface.vertices.clear();
        for (const std::uint32_t index : part.vertices) {
            const Vertex& vertex = posed.shape->GetMesh().vertices[index];
            const Vec3 position = transform.Position(vertex.position);
            const Vec3 normal = transform.Normal(vertex.normal);
            const Vec3 brightness = wide ? Modelled(_probes.At(position)).Facing(normal) : atCentre.Facing(normal);
            surface.vertices.push_back({position, ToPixel(Shade(vertex, material, brightness)), vertex.uv});
        }
        surface.triangles.clear();
        for (const glm::uvec3& corners : part.triangles) {
            // Mirroring turns the winding round. Swapping two corners, 0, 1, 2 to 0, 2, 1, turns
            // it back, so that front faces stay front faces.
            surface.AddTriangle(transform.Mirrors() ? glm::uvec3(corners.x, corners.z, corners.y) : corners);
        }
    }
}

} // namespace engine
