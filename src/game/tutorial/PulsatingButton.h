#pragma once

#include "engine/math/Color.h"
#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace engine {
class Image;
}

namespace game {

/// Draws the eye to one button at a time, and leaves it exactly as it was.
class PulsatingButton : public engine::Component {
public:
    // Set by the scene.
    float _pulseDuration = 0.5f; ///< seconds that the parts of a cycle are fractions of
    float _scaleMultiplier = 1.1f;
    engine::Color _highlightColor{0.4f, 0.85f, 1, 1};
    int _loopCount = engine::FOREVER;
    float _initialDelay = 0.5f; ///< seconds of rest before every cycle
    engine::Curve _pulseCurve = engine::EaseInOut;
    float _rotationAmount = 2; ///< degrees of the wiggle
    bool _useAlternatingAnimation = true;

    /// Ends the current pulse, and begins one on `image`, if there is one, a moment later.
    void StartPulsating(engine::Image* image);
    void StopPulsating();
    /// The image that pulses now, or none.
    engine::Image* PulsatingImage() const { return _pulseSequence.IsActive() ? _targetImage.Get() : nullptr; }

private:
    void OnDestroy() override;
    void BeginPulse(engine::Image& image);
    engine::Tween ScaleTo(float factor, float share) const;
    engine::Tween TintTo(engine::Color color, float share) const;
    engine::Tween TurnTo(engine::Vec3 euler) const;
    void WiggleBack();

    engine::Ref<engine::Image> _targetImage;
    engine::Color _originalColor;
    engine::Vec3 _originalScale{1};
    engine::Quat _originalRotation = engine::NO_ROTATION;
    engine::RoutineHandle _pendingStart;
    engine::Tween _pulseSequence;
    engine::Tween _wiggle;
};

} // namespace game
