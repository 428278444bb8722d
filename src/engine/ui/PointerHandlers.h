#pragma once

#include "engine/input/InputEvent.h"

// A press goes to the topmost rectangle that catches it, and from there up to the nearest object with a handler. The
// release goes to the same object, wherever the pointer is by then. A drag and a turn of the wheel find their handlers
// the same way.
namespace engine {

/// A component with any of the interfaces below makes its rectangle catch pointers.
class IPointerHandler {
public:
    virtual ~IPointerHandler() = default;
};

class IPointerDownHandler : public virtual IPointerHandler {
public:
    virtual void OnPointerDown(const PointerEvent& event) = 0;
};

class IPointerUpHandler : public virtual IPointerHandler {
public:
    virtual void OnPointerUp(const PointerEvent& event) = 0;
};

/// When the dragged object is not the pressed one, the drag takes the pointer over: the pressed object is released and
/// is not clicked.
class IDragHandler : public virtual IPointerHandler {
public:
    /// Whether a pointer that has come this far from its press, in pixels, begins to drag.
    virtual bool BeginsDrag(Vec2 /*travel*/) const { return true; }
    virtual void OnBeginDrag(const PointerEvent& /*event*/) {}
    virtual void OnDrag(const PointerEvent& event) = 0;
    virtual void OnEndDrag(const PointerEvent& /*event*/) {}
};

class IScrollHandler : public virtual IPointerHandler {
public:
    virtual void OnScroll(const WheelEvent& event) = 0;
};

} // namespace engine
