#pragma once

#include "engine/math/Math.h"
#include "engine/scene/Event.h"

#include <optional>
#include <string_view>

namespace engine {
class SceneObject;
}

namespace playtest {

class Session;

/// The screen's buttons, pressed where they are. One that a finger would not reach is a `Setback`.
class Controls {
public:
    /// The one that presses them.
    static constexpr int FINGER = 2;

    explicit Controls(Session& session) : _session(session) {}

    /// The reachable control of that name, or none.
    engine::SceneObject* Find(std::string_view name) const;
    /// A point at which a press reaches the control, or none.
    std::optional<engine::Vec2> PointOn(const engine::SceneObject& control) const;
    bool CanTap(const engine::SceneObject& control) const { return PointOn(control).has_value(); }

    /// Waits a moment for the control to come within reach and to rest, and taps it.
    void Tap(const engine::SceneObject& control);
    void Tap(std::string_view name);
    /// Keeps it pressed until `done`, for at most that many seconds. Tells whether it came to that.
    bool Hold(const engine::SceneObject& control, float seconds, const std::function<bool()>& done);
    /// Drags the list that the control is in until the control can be tapped.
    void ScrollTo(const engine::SceneObject& control);

private:
    engine::Vec2 AwaitPointOn(const engine::SceneObject& control);

    Session& _session;
};

} // namespace playtest
