/*
 * Steers a stick by one pointer at a time: the first to press holds it until its own release,
 * which centres it again.
 */
#include "engine/ui/Joystick.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Rectangle.h"

namespace engine {

void Joystick::OnPointerDown(const PointerEvent& event) {
    if (!_pointer) {
        _pointer = event.pointer;
        OnDrag(event);
    }
}

void Joystick::OnPointerUp(const PointerEvent& event) {
    if (_pointer == event.pointer) {
        _pointer.reset();
        SetTilt(Vec2(0));
    }
}

void Joystick::OnDrag(const PointerEvent& event) {
    if (_pointer == event.pointer) {
        const Rectangle& zone = Object().Get<Rectangle>();
        const Vec2 offset = zone.ToLocal(event.position) - zone.LocalArea().Centre();
        // Within the radius the tilt is proportional, so an offset of (30, 40) at radius 100 gives
        // (0.3, 0.4). Beyond it only the direction counts: (300, 400) gives (0.6, 0.8).
        SetTilt(offset / std::max(_radius, glm::length(offset)));
    }
}

void Joystick::SetTilt(Vec2 tilt) {
    _tilt = tilt;
    if (_handle) {
        _handle->SetAnchoredPosition(tilt * _radius);
    }
}

} // namespace engine
