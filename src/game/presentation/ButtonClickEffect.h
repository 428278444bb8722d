#pragma once

#include "engine/math/Color.h"
#include "engine/scene/Component.h"
#include "engine/ui/PointerHandlers.h"

namespace engine {
class Image;
}

namespace game {

/// Shrinks and darkens the image on its object while it is pressed.
class ButtonClickEffect : public engine::Component,
                          public engine::IPointerDownHandler,
                          public engine::IPointerUpHandler {
public:
    // Set by the scene. Durations are seconds.
    float _scaleAmount = 0.9f;
    float _scaleDuration = 0.1f;
    engine::Color _normalColor = engine::colors::WHITE;
    engine::Color _pressedColor = engine::colors::GREY;
    float _colorChangeDuration = 0.1f;

    void OnPointerDown(const engine::PointerEvent&) override { AnimateTo(_scaleAmount, _pressedColor); }
    void OnPointerUp(const engine::PointerEvent&) override { AnimateTo(1, _normalColor); }

private:
    void OnCreate() override;
    void AnimateTo(float scale, engine::Color color);

    engine::Ref<engine::Image> _image;
    engine::Vec3 _initialScale{1};
};

} // namespace game
