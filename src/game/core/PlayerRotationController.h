#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/PointerHandlers.h"

namespace game {

/// The part of the screen that turns the view: it follows the pointer that pressed it, wherever that goes.
class PlayerRotationController : public engine::Component,
                                 public engine::IPointerDownHandler,
                                 public engine::IPointerUpHandler {
public:
    engine::Vec2 TouchDist{0}; ///< this frame's drag, in pixels
    engine::Vec2 PointerOld{0};
    int PointerId = 0;
    bool Pressed = false;

    void OnPointerDown(const engine::PointerEvent& event) override;
    void OnPointerUp(const engine::PointerEvent& event) override;

private:
    void Update() override;
};

} // namespace game
