#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace engine {
class CanvasGroup;
class Image;
class Slider;
class Sprite;
} // namespace engine

namespace game {

/// What floats above a customer: a bubble with an icon, and a bar that drains.
class ClientUI : public engine::Component {
public:
    static constexpr float TWEEN_DURATION = 0.45f; ///< seconds of every pop and fade

    // Set by the scene.
    engine::Ref<engine::CanvasGroup> _canvasRequest;
    engine::Ref<engine::Image> _requestIcon;
    engine::Ref<engine::CanvasGroup> _canvasProgressBar;
    engine::Ref<engine::Slider> _progressBarSlider;

    /// With a `hideTime` of 0 the bubble stays.
    void ShowRequest(const engine::Sprite& sprite, float hideTime);
    void HideRequest();
    bool CheckRequestComponents() const;

    /// Fades a full bar in, drains it over `duration` seconds and fades it out.
    void ShowProgressBar(float duration);
    void PauseProgressBar(bool pause);
    void HideProgressBar();
    bool CheckProgressBarComponents() const;

private:
    void OnDestroy() override;
    void AnimateRequest(float to, engine::Ease ease);
    void StopProgressBar();

    engine::Tween _currentSequence;
    engine::Tween _fillTween;
};

} // namespace game
