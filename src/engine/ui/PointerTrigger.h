#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/PointerHandlers.h"

namespace engine {

/// A control that reports both its press and its release.
class PointerTrigger : public Component, public IPointerDownHandler, public IPointerUpHandler {
public:
    Event<> OnPress;
    Event<> OnRelease;

    void OnPointerDown(const PointerEvent&) override { OnPress.Raise(); }
    void OnPointerUp(const PointerEvent&) override { OnRelease.Raise(); }
};

} // namespace engine
