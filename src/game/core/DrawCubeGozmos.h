#pragma once

#include "engine/render/Gizmos.h"
#include "engine/scene/Component.h"

namespace engine {
class BoxCollider;
}

namespace game {

/// Marks a place with a wire cube under `--gizmos`: its collider's box, or else one of its own.
class DrawCubeGozmos : public engine::Component, public engine::GizmoSource {
public:
    enum class DrawType { Selected, UnSelected };

    // Set by the scene.
    engine::Vec3 _size{1};
    engine::Vec3 _offset{0};
    engine::Color _color = engine::colors::YELLOW;
    engine::Ref<engine::BoxCollider> _boxCollider;
    DrawType _drawType = DrawType::Selected;

    void DrawGizmos(engine::Gizmos& gizmos) const override { DrawIf(DrawType::UnSelected, gizmos); }
    void DrawGizmosSelected(engine::Gizmos& gizmos) const override { DrawIf(DrawType::Selected, gizmos); }

private:
    void DrawIf(DrawType type, engine::Gizmos& gizmos) const;
};

} // namespace game
