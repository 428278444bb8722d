/*
 * Turns the motion of one pointer into a drag per frame: the press records the pointer and its
 * position, and each update stores the distance moved since the last one.
 */
#include "game/core/PlayerRotationController.h"

#include "engine/input/Input.h"

namespace game {

void PlayerRotationController::OnPointerDown(const engine::PointerEvent& event) {
    Pressed = true;
    PointerId = event.pointer;
    PointerOld = event.position;
}

void PlayerRotationController::OnPointerUp(const engine::PointerEvent& event) {
    // Another finger lifting must not end the drag.
    if (event.pointer == PointerId) {
        Pressed = false;
        TouchDist = engine::Vec2(0);
        PointerOld = engine::Vec2(0);
    }
}

void PlayerRotationController::Update() {
    if (!Pressed) {
        TouchDist = engine::Vec2(0);
        return;
    }
    // A pointer without a current position counts as not having moved.
    const engine::Vec2 position = engine::Input::Current().PointerPosition(PointerId).value_or(PointerOld);
    TouchDist = position - PointerOld;
    PointerOld = position;
}

} // namespace game
