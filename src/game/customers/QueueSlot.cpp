/*
 * Adds the look vector to the slot's position and draws the result as a line for the selected
 * slot.
 */
#include "game/customers/QueueSlot.h"

#include "engine/scene/SceneObject.h"

namespace game {

engine::Vec3 QueueSlot::LookPoint() const {
    return Object().Position() + _lookTargetVector;
}

void QueueSlot::DrawGizmosSelected(engine::Gizmos& gizmos) const {
    gizmos.Line(Object().Position(), LookPoint(), engine::colors::GREEN);
}

} // namespace game
