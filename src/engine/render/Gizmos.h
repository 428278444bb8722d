#pragma once

#include "engine/math/Color.h"
#include "engine/math/Math.h"

#include <string_view>
#include <vector>

namespace engine {

class Scene;

/// Lines in the world that show a designer what cannot otherwise be seen.
class Gizmos {
public:
    struct Segment {
        Vec3 from;
        Vec3 to;
        Color color;
    };

    /// What the sources on a scene's active objects draw. Objects of that name and all below them are selected.
    static Gizmos Of(const Scene& scene, std::string_view selected);

    void Line(Vec3 from, Vec3 to, Color color);
    void WireBox(Vec3 centre, Vec3 size, Color color, Quat rotation = NO_ROTATION);
    void WireSphere(Vec3 centre, float radius, Color color);

    const std::vector<Segment>& Segments() const { return _segments; }

private:
    std::vector<Segment> _segments;
};

/// Implemented by the components that draw gizmos, which the game shows under `--gizmos`.
class GizmoSource {
public:
    virtual void DrawGizmos(Gizmos& /*gizmos*/) const {}
    virtual void DrawGizmosSelected(Gizmos& /*gizmos*/) const {}

protected:
    ~GizmoSource() = default;
};

} // namespace engine
