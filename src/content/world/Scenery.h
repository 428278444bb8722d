#pragma once

#include "content/models/kit/Model.h"
#include "content/world/Layout.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/scene/SceneObject.h"

namespace content {

/// A handle on an object that never moves, with the words that places are described in:
///
///     room.Put("Sofa", {{5, 0, 2}, 90}).Show(SofaModel()).Solid({2, 0.8f, 0.9f});
///
/// Points are in the object's own space.
class Scenery {
public:
    explicit Scenery(engine::SceneObject& object) : _object(&object) {}

    engine::SceneObject& Object() const { return *_object; }
    /// A new child.
    Scenery Put(std::string name, const layout::Pose& pose = {}) const;

    Scenery Show(const Model& model, const engine::MaterialPtr& material = engine::DefaultMaterial()) const;

    // Boxes that are in the way, given by two opposite corners or by a size that stands on the origin.

    /// Walked on by everybody.
    Scenery Ground(Vec3 from, Vec3 to) const;
    /// Stops the player, what is thrown and the interaction ray, and people walk around it.
    Scenery Solid(Vec3 from, Vec3 to) const;
    Scenery Solid(Vec3 size) const;
    /// As solid, but people walk through it.
    Scenery Barrier(Vec3 from, Vec3 to) const;
    /// People walk around it, and it stops nothing.
    Scenery KeepClear(Vec3 from, Vec3 to) const;
    Scenery KeepClear(Vec3 size) const;

    // Light.

    Scenery Lamp(Vec3 position, const engine::LightSettings& settings) const;
    /// A lamp whose cone points at `target`.
    Scenery Spot(Vec3 position, Vec3 target, const engine::LightSettings& settings) const;
    /// The glow in the air about something bright; `length` runs along x.
    Scenery Halo(Vec3 position, Color color, float radius, float length = 0) const;
    /// The halo of a neon sign about `size` large that faces -z, and the light that it spills.
    Scenery NeonGlow(Vec3 position, Color color, Vec2 size, float intensity = 0.2f) const;

private:
    engine::SceneObject* _object;
};

// Places on the room's walls, for things that face -z and have their back at z = 0.

constexpr layout::Pose OnBackWall(float x, float height = 0) {
    return {{x, height, layout::ROOM_DEPTH}, 0};
}
constexpr layout::Pose OnFrontWall(float x, float height = 0) {
    return {{x, height, 0}, 180};
}
constexpr layout::Pose OnLeftWall(float z, float height = 0) {
    return {{-layout::ROOM_HALF_WIDTH, height, z}, -90};
}
constexpr layout::Pose OnRightWall(float z, float height = 0) {
    return {{layout::ROOM_HALF_WIDTH, height, z}, 90};
}

} // namespace content
