/*
 * Sends one finger's press, moves and lift to the session as pointer events under its id, and
 * keeps the last point, so that the lift is reported where the finger last was.
 */
#include "playtest/Finger.h"

#include "engine/input/Input.h"
#include "playtest/Session.h"

namespace playtest {

using engine::PointerEvent;

bool Finger::IsDown() const {
    return engine::Input::Current().PointerPosition(_id).has_value();
}

void Finger::Press(engine::Vec2 point) {
    _position = point;
    _session.Send(PointerEvent{PointerEvent::Kind::Down, _id, point});
}

void Finger::MoveTo(engine::Vec2 point) {
    _position = point;
    _session.Send(PointerEvent{PointerEvent::Kind::Move, _id, point});
}

void Finger::Lift() {
    _session.Send(PointerEvent{PointerEvent::Kind::Up, _id, _position});
}

} // namespace playtest
