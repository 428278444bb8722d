/*
 * Draws one wire box when the asked draw type is the chosen one, shifted from the object's
 * position by the collider's centre or else by _offset.
 */
#include "game/core/DrawCubeGozmos.h"

#include "engine/physics/Collider.h"
#include "engine/scene/SceneObject.h"

namespace game {

void DrawCubeGozmos::DrawIf(DrawType type, engine::Gizmos& gizmos) const {
    if (type == _drawType) {
        gizmos.WireBox(Object().Position() + (_boxCollider ? _boxCollider->Center() : _offset),
                       _boxCollider ? _boxCollider->Size() : _size, _color);
    }
}

} // namespace game
