#pragma once

#include "engine/input/InputEvent.h"
#include "engine/scene/Ambient.h"

#include <map>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <vector>

namespace engine {

/// The state of keys and pointers in this frame.
class Input : public Ambient<Input> {
public:
    /// Takes in a frame's events. A release in the frame of its press is held back for one frame, so no tap is lost.
    void BeginFrame(std::span<const InputEvent> events);
    /// Lets go of every key and pointer, as a pause does.
    void ReleaseAll();

    bool WentDown(Key key) const { return _wentDown.contains(key); }
    /// The axes "Horizontal" (x) and "Vertical" (y) of W, A, S, D and the arrows, each from -1 to 1.
    Vec2 Axes() const;
    const std::string& Typed() const { return _typed; }

    const std::vector<PointerEvent>& PointerEvents() const { return _pointerEvents; }
    const std::vector<WheelEvent>& WheelEvents() const { return _wheelEvents; }
    /// None unless that pointer is down.
    std::optional<Vec2> PointerPosition(int pointer) const;

private:
    void Apply(const PointerEvent& event);
    void Apply(const WheelEvent& event);
    void Apply(const KeyEvent& event);
    void Apply(const TextEvent& event);

    std::set<Key> _held;
    std::set<Key> _wentDown;
    std::string _typed;
    std::map<int, Vec2> _pointers;
    std::vector<PointerEvent> _pointerEvents;
    std::vector<PointerEvent> _heldBack;
    std::vector<WheelEvent> _wheelEvents;
};

} // namespace engine
