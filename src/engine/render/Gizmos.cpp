/*
 * Collects debug lines from the components of a scene that are gizmo sources on active objects.
 * Boxes and spheres are broken down into plain segments through `Line`, so the result is one flat
 * list.
 */
#include "engine/render/Gizmos.h"

#include "engine/scene/Scene.h"

#include <cmath>
#include <utility>

namespace engine {
namespace {

// Climbs the parents until a name matches or the root is passed, so selecting an object selects
// all beneath it.
bool IsAtOrBelow(const SceneObject* object, std::string_view name) {
    return object && (object->Name() == name || IsAtOrBelow(object->Parent(), name));
}

} // namespace

Gizmos Gizmos::Of(const Scene& scene, std::string_view selected) {
    Gizmos gizmos;
    for (const Component* component : scene.FindAll<Component>()) {
        const auto* source = dynamic_cast<const GizmoSource*>(component);
        if (!source || !component->Object().IsActive()) {
            continue;
        }
        source->DrawGizmos(gizmos);
        if (!selected.empty() && IsAtOrBelow(&component->Object(), selected)) {
            source->DrawGizmosSelected(gizmos);
        }
    }
    return gizmos;
}

void Gizmos::Line(Vec3 from, Vec3 to, Color color) {
    _segments.push_back({from, to, color});
}

void Gizmos::WireBox(Vec3 centre, Vec3 size, Color color, Quat rotation) {
    const auto corner = [&](int bits) {
        // Bits 0, 1 and 2 choose the side in x, y and z: corner 5 lies at (0.5, -0.5, 0.5) times
        // the size.
        return centre + rotation * ((Vec3(bits & 1, (bits >> 1) & 1, bits >> 2) - 0.5f) * size);
    };
    for (int bits = 0; bits < 8; ++bits) {
        for (const int axis : {1, 2, 4}) {
            // Drawing only from the corner whose bit is clear gives each of the 12 edges once.
            if (!(bits & axis)) {
                Line(corner(bits), corner(bits | axis), color);
            }
        }
    }
}

void Gizmos::WireSphere(Vec3 centre, float radius, Color color) {
    constexpr int STEPS = 24;
    for (const auto& plane : {std::pair(RIGHT, UP), std::pair(UP, FORWARD), std::pair(FORWARD, RIGHT)}) {
        const auto point = [&](int step) {
            const float angle = 2 * PI * float(step) / STEPS;
            return centre + (plane.first * std::cos(angle) + plane.second * std::sin(angle)) * radius;
        };
        for (int step = 0; step < STEPS; ++step) {
            // The last step ends at a full turn, which closes the circle.
            Line(point(step), point(step + 1), color);
        }
    }
}

} // namespace engine
