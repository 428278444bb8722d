/*
 * Pulses the scale, tint and tilt of one image in a loop. StartPulsating waits a moment and then
 * calls BeginPulse, which notes the image's look and builds the cycle from it. StopPulsating
 * cancels the wait, kills the tweens and writes that look back.
 */
#include "game/tutorial/PulsatingButton.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiTweens.h"

namespace game {

using namespace engine;

namespace {

constexpr float START_DELAY = 0.2f; ///< seconds

// Shares of the pulse duration.
constexpr float SWELL = 0.4f;
constexpr float EBB = 0.3f;
constexpr float HALF = 0.5f;

} // namespace

void PulsatingButton::StartPulsating(Image* image) {
    // Must come before BeginPulse reads the image: restarted in mid-pulse, it would otherwise note
    // a swollen scale as the original.
    StopPulsating();
    _pendingStart = After(START_DELAY, [this, image = Ref<Image>(image)] {
        if (image) {
            BeginPulse(*image);
        }
    });
}

void PulsatingButton::BeginPulse(Image& image) {
    _targetImage = image;
    _originalColor = image.GetColor();
    _originalScale = image.Object().LocalScale();
    _originalRotation = image.Object().LocalRotation();

    Sequence cycle(*this);
    if (_initialDelay > 0) {
        cycle.AppendInterval(_initialDelay);
    }
    // With the default durations, the scale takes 0.2 + 0.15 seconds and the tint as much again,
    // 0.7 in all after the 0.5 of rest.
    if (_useAlternatingAnimation) {
        cycle.Append(ScaleTo(_scaleMultiplier, SWELL)).Append(ScaleTo(1, EBB));
        cycle.Append(TintTo(_highlightColor, SWELL)).Append(TintTo(_originalColor, EBB));
        if (_rotationAmount > 0) {
            cycle.Join(TurnTo({0, 0, _rotationAmount}).SetEase(Ease::OutBack).OnComplete([this] { WiggleBack(); }));
        }
    } else {
        cycle.Append(ScaleTo(_scaleMultiplier, HALF)).Join(TintTo(_highlightColor, HALF));
        cycle.Append(ScaleTo(1, HALF)).Join(TintTo(_originalColor, HALF));
    }
    _pulseSequence = cycle.SetLoops(_loopCount);
}

// The factor applies to the noted scale, not to the current one, so repeated loops do not drift.
Tween PulsatingButton::ScaleTo(float factor, float share) const {
    return tween::Scale(_targetImage->Object(), _originalScale * factor, _pulseDuration * share).SetEase(_pulseCurve);
}

Tween PulsatingButton::TintTo(Color color, float share) const {
    return tween::Tint(*_targetImage, color, _pulseDuration * share).SetEase(_pulseCurve);
}

Tween PulsatingButton::TurnTo(Vec3 euler) const {
    return tween::RotateLocal(_targetImage->Object(), euler, _pulseDuration * EBB);
}

// These two turns run outside the cycle, so they have a handle of their own that StopPulsating
// must kill as well.
void PulsatingButton::WiggleBack() {
    _wiggle = TurnTo({0, 0, -_rotationAmount}).SetEase(Ease::OutBack).OnComplete([this] {
        _wiggle = TurnTo(ToEuler(_originalRotation));
    });
}

void PulsatingButton::StopPulsating() {
    // Everything that could still write to the image is ended before its look is restored.
    _pendingStart.Stop();
    _pulseSequence.Kill();
    _wiggle.Kill();
    if (_targetImage) {
        _targetImage->Object().SetLocalScale(_originalScale);
        _targetImage->Object().SetLocalRotation(_originalRotation);
        _targetImage->SetColor(_originalColor);
    }
}

void PulsatingButton::OnDestroy() {
    StopPulsating();
}

} // namespace game
