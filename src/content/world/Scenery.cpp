/*
 * Turns the words that describe still scenery into child objects with meshes, colliders,
 * navigation sources and lights. Put returns a handle on the new child, so the calls chained after
 * it work in that child's space; the other words return a handle on the same object, so their
 * order in a chain doesn't move anything. The box words differ in whether the navigation gets a
 * source and whether the collider stays active.
 */
#include "content/world/Scenery.h"

#include "engine/navigation/NavigationSource.h"
#include "engine/physics/Collider.h"
#include "engine/render/Halo.h"
#include "engine/render/MeshRenderer.h"

namespace content {

using namespace engine;

namespace {

// The corners may come in any order, because the size is made positive: x from -0.8 to 0.8 and x
// from 0.8 to -0.8 both give a box 1.6 wide about 0. The child's origin is the middle of the box.
BoxCollider& AddBox(SceneObject& parent, std::string name, Vec3 from, Vec3 to) {
    return parent.AddChild(std::move(name), (from + to) / 2.0f).Add<BoxCollider>(glm::abs(to - from));
}

// The corner with the lowest x and z of a box that stands on the origin. Flattening takes out the
// height, so the box starts at y = 0: a size of {2, 0.8, 0.9} gives {-1, 0, -0.45}.
Vec3 LowCorner(Vec3 size) {
    return Flattened(size) / -2.0f;
}

} // namespace

Scenery Scenery::Put(std::string name, const layout::Pose& pose) const {
    return Scenery(_object->AddChild(std::move(name), pose.position, pose.Euler()));
}

Scenery Scenery::Show(const Model& model, const MaterialPtr& material) const {
    _object->AddChild("Model").Add<MeshRenderer>(model.Build(), std::vector{material}).MakeStatic();
    return *this;
}

Scenery Scenery::Ground(Vec3 from, Vec3 to) const {
    AddBox(*_object, "Ground", from, to).Object().Add<NavigationSource>(NavigationSource::Kind::Ground);
    return *this;
}

Scenery Scenery::Solid(Vec3 from, Vec3 to) const {
    AddBox(*_object, "Solid", from, to).Object().Add<NavigationSource>();
    return *this;
}

Scenery Scenery::Solid(Vec3 size) const {
    return Solid(LowCorner(size), LowCorner(size) + size);
}

Scenery Scenery::Barrier(Vec3 from, Vec3 to) const {
    // Has no navigation source, so the mesh takes no account of this box.
    AddBox(*_object, "Barrier", from, to);
    return *this;
}

Scenery Scenery::KeepClear(Vec3 from, Vec3 to) const {
    SceneObject& box = AddBox(*_object, "KeepClear", from, to).Object();
    box.Add<NavigationSource>();
    // Takes the collider out of play. The source must still count when the mesh is built, so the
    // build has to take in inactive objects too.
    box.SetActive(false);
    return *this;
}

Scenery Scenery::KeepClear(Vec3 size) const {
    return KeepClear(LowCorner(size), LowCorner(size) + size);
}

Scenery Scenery::Lamp(Vec3 position, const LightSettings& settings) const {
    _object->AddChild("Lamp", position).Add<Light>(settings);
    return *this;
}

Scenery Scenery::Spot(Vec3 position, Vec3 target, const LightSettings& settings) const {
    const Vec3 aim = target - position;
    SceneObject& spot = _object->AddChild("Spot", position);
    // UP can't orient a spot that points straight up or down, as it is parallel to the aim. From
    // {0, 3, 0} to {0, 0, 0} the aim is {0, -3, 0}, which flattens to zero, and FORWARD is used
    // instead.
    spot.SetLocalRotation(LookRotation(aim, IsZero(Flattened(aim)) ? FORWARD : UP));
    spot.Add<Light>(settings);
    return *this;
}

Scenery Scenery::Halo(Vec3 position, Color color, float radius, float length) const {
    _object->AddChild("Halo", position).Add<engine::Halo>(color, radius, length);
    return *this;
}

Scenery Scenery::NeonGlow(Vec3 position, Color color, Vec2 size, float intensity) const {
    // The width less the height: a sign of 2 by 0.4 gives 1.6. One that is taller than it is wide
    // gives 0 and not a negative length.
    const float length = std::max(size.x - size.y, 0.0f);
    Halo(position, color.WithAlpha(0.3f), size.y * 0.6f + 0.15f, length);
    // Stands 0.25 m out from the sign's face, which looks along -z. The range grows with half the
    // width, so a sign 2 m wide reaches 3 m.
    return Lamp(position - FORWARD * 0.25f,
                {.color = color, .intensity = intensity, .range = 2 + size.x / 2, .radius = 0.25f, .length = length});
}

} // namespace content
