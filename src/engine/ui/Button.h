#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/PointerHandlers.h"

namespace engine {

class Button : public Component, public virtual IPointerHandler {
public:
    /// Raised when a pointer that pressed the button is released on it.
    Event<> OnClick;

    /// Off, the button and everything on it are drawn dimmed, and its presses reach no handler.
    bool IsInteractable() const { return _interactable; }
    void SetInteractable(bool interactable) { _interactable = interactable; }

private:
    bool _interactable = true;
};

} // namespace engine
