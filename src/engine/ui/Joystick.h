#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/PointerHandlers.h"

#include <optional>

namespace engine {

class Rectangle;

/// An on-screen stick. Its own rectangle is where it can be touched; the first pointer to do so steers it.
class Joystick : public Component, public IPointerDownHandler, public IPointerUpHandler, public IDragHandler {
public:
    // Set by the scene.
    /// A child in the middle.
    Ref<Rectangle> _handle;
    /// Canvas units from the middle at full tilt.
    float _radius = 100;

    /// The tilt, at most 1 long.
    float Horizontal() const { return _tilt.x; }
    float Vertical() const { return _tilt.y; }

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;

private:
    void SetTilt(Vec2 tilt);

    std::optional<int> _pointer;
    Vec2 _tilt{0};
};

} // namespace engine
