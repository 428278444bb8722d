/*
 * Follows each pointer from press to release through a record in `_touches`. A press stores the
 * object hit and the one that could be dragged, moves may turn the touch into a drag, and the
 * release may end in a click. LetGo is where a record ends, whether by release, pause or a new
 * press, so handlers are told in the same way each time. Wheel events keep no record and go to
 * whatever scrolls beneath them.
 */
#include "engine/ui/PointerSystem.h"

#include "engine/input/Input.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/HitTest.h"

namespace engine {

namespace {

template <class Handler, class Event>
void Send(const SceneObject* object, void (Handler::*method)(const Event&), const Event& event) {
    if (object) {
        for (Handler* handler : object->FindAll<Handler>()) {
            (handler->*method)(event);
        }
    }
}

} // namespace

void PointerSystem::Step() {
    // A copy, since a handler may pause the application, which changes the input.
    for (const PointerEvent& event : std::vector(Input::Current().PointerEvents())) {
        switch (event.kind) {
        case PointerEvent::Kind::Down:
            Press(event);
            break;
        case PointerEvent::Kind::Move:
            Move(event);
            break;
        case PointerEvent::Kind::Up:
            Release(event);
            break;
        }
    }
    for (const WheelEvent& event : std::vector(Input::Current().WheelEvents())) {
        Send(HitTest(_scene, event.position).scrollable, &IScrollHandler::OnScroll, event);
    }
}

void PointerSystem::OnPause(bool paused) {
    while (paused && !_touches.empty()) {
        // Takes the first entry anew each time, because LetGo removes it from the map.
        LetGo(_touches.begin()->first);
    }
}

void PointerSystem::Press(const PointerEvent& event) {
    // Should the pointer still have a record, its old control gets its release before the new
    // press replaces it.
    LetGo(event.pointer);
    const Hit hit = HitTest(_scene, event.position);
    _touches[event.pointer] = {event.position, event.position, hit.control, hit.draggable};
    Send(hit.control, &IPointerDownHandler::OnPointerDown, event);
}

void PointerSystem::Move(const PointerEvent& event) {
    const auto found = _touches.find(event.pointer);
    if (found == _touches.end()) {
        return;
    }
    Touch& touch = found->second;
    touch.position = event.position;
    IDragHandler* handler = touch.dragged ? touch.dragged->Find<IDragHandler>() : nullptr;
    if (!handler) {
        return;
    }
    if (!touch.isDragging) {
        // Asked again at each move until it agrees, with the travel measured from the press.
        if (!handler->BeginsDrag(event.position - touch.start)) {
            return;
        }
        touch.isDragging = true;
        // Begins at the point of the press, so the first OnDrag also covers the distance travelled
        // while the handler was still declining.
        handler->OnBeginDrag({event.kind, event.pointer, touch.start});
        if (touch.pressed.Get() != touch.dragged.Get()) {
            // Emptying `pressed` keeps LetGo from sending a second release and leaves Release with
            // nothing to click. An object that is both pressed and dragged stays pressed.
            Send(std::exchange(touch.pressed, nullptr), &IPointerUpHandler::OnPointerUp, event);
        }
    }
    handler->OnDrag(event);
}

void PointerSystem::Release(const PointerEvent& event) {
    if (const auto found = _touches.find(event.pointer); found != _touches.end()) {
        found->second.position = event.position;
    }
    const Ref<SceneObject> pressed = LetGo(event.pointer);
    const Button* button = pressed ? pressed->Find<Button>() : nullptr;
    // A click needs the pointer to come up over the control it went down on; the release handlers
    // have already run by now.
    if (button && HitTest(_scene, event.position).control == pressed) {
        button->OnClick.Raise();
    }
}

Ref<SceneObject> PointerSystem::LetGo(int pointer) {
    // Taken out before any handler runs, so a handler that pauses the application cannot have this
    // pointer released twice.
    const auto taken = _touches.extract(pointer);
    if (!taken) {
        return nullptr;
    }
    const Touch& touch = taken.mapped();
    const PointerEvent event{PointerEvent::Kind::Up, pointer, touch.position};
    Send(touch.pressed, &IPointerUpHandler::OnPointerUp, event);
    if (touch.isDragging) {
        Send(touch.dragged, &IDragHandler::OnEndDrag, event);
    }
    return touch.pressed;
}

} // namespace engine
