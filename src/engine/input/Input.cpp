/*
 * Turns events into state that lasts, such as held keys and pointers that are down, and into lists
 * that last one frame. Each frame clears the lists, then applies the events held back from the
 * previous one ahead of the new ones, which keeps each pointer's events in order.
 */
#include "engine/input/Input.h"

#include <algorithm>

namespace engine {

void Input::BeginFrame(std::span<const InputEvent> events) {
    _wentDown.clear();
    _typed.clear();
    _pointerEvents.clear();
    _wheelEvents.clear();
    // The list is emptied first, because `Apply` may hold some of these events back again.
    for (const PointerEvent& event : std::exchange(_heldBack, {})) {
        Apply(event);
    }
    for (const InputEvent& event : events) {
        std::visit([this](const auto& one) { Apply(one); }, event);
    }
}

void Input::ReleaseAll() {
    // This frame's lists stay as they are until the next `BeginFrame`.
    _held.clear();
    _pointers.clear();
    _heldBack.clear();
}

Vec2 Input::Axes() const {
    const auto held = [this](Key letter, Key arrow) {
        return _held.contains(letter) || _held.contains(arrow) ? 1.0f : 0.0f;
    };
    // Opposite keys cancel out. W with D gives (1, 1), which becomes about (0.71, 0.71).
    const Vec2 axes(held(Key::D, Key::Right) - held(Key::A, Key::Left),
                    held(Key::W, Key::Up) - held(Key::S, Key::Down));
    // Like a stick, so that walking diagonally is no faster.
    return Normalized(axes);
}

std::optional<Vec2> Input::PointerPosition(int pointer) const {
    const auto found = _pointers.find(pointer);
    return found == _pointers.end() ? std::nullopt : std::optional(found->second);
}

void Input::Apply(const PointerEvent& event) {
    using enum PointerEvent::Kind;
    const auto samePointer = [&](const PointerEvent& other) { return other.pointer == event.pointer; };
    const auto itsPress = [&](const PointerEvent& other) { return samePointer(other) && other.kind == Down; };
    // Once one event of a pointer waits, its later ones must wait behind it. Two taps in one frame
    // give the first press now, its release and the second press in the next frame, and the last
    // release in the third.
    if (std::ranges::any_of(_heldBack, samePointer) ||
        (event.kind == Up && std::ranges::any_of(_pointerEvents, itsPress))) {
        _heldBack.push_back(event);
        return;
    }
    // A press of a pointer that is down, or a move or release of one that is not, says nothing.
    if (_pointers.contains(event.pointer) == (event.kind == Down)) {
        return;
    }
    if (event.kind == Up) {
        _pointers.erase(event.pointer);
    } else {
        _pointers[event.pointer] = event.position;
    }
    _pointerEvents.push_back(event);
}

void Input::Apply(const WheelEvent& event) {
    _wheelEvents.push_back(event);
}

void Input::Apply(const KeyEvent& event) {
    if (!event.down) {
        _held.erase(event.key);
    } else if (_held.insert(event.key).second) {
        // Stays for the whole frame even when the key is released within it, so a quick tap shows
        // in `WentDown` though not in `Axes`.
        _wentDown.insert(event.key);
    }
}

void Input::Apply(const TextEvent& event) {
    _typed += event.character;
}

} // namespace engine
