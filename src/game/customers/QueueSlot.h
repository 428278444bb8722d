#pragma once

#include "engine/render/Gizmos.h"
#include "engine/scene/Component.h"

namespace game {

/// One place of a queue.
class QueueSlot : public engine::Component, public engine::GizmoSource {
public:
    // Set by the scene.
    engine::Vec3 _lookTargetVector{0}; ///< from the place to the point that a customer here faces, in world axes
    bool _isPayQueue = false;          ///< the place where customers are served

    engine::Vec3 LookTargetVector() const { return _lookTargetVector; }
    bool IsFirstQueue() const { return _isPayQueue; }
    engine::Vec3 LookPoint() const;

    void DrawGizmosSelected(engine::Gizmos& gizmos) const override;
};

} // namespace game
