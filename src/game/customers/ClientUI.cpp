/*
 * Animates the two elements above a customer: an icon bubble that pops in and out, and a bar that
 * fades in, drains and fades out. A timed bubble hides itself through HideRequest. The bar chains
 * fade-in, drain and HideProgressBar, and keeps the first two tweens in fields so that
 * StopProgressBar can cut the chain. Showing or hiding does nothing when a scene reference is
 * missing.
 */
#include "game/customers/ClientUI.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UiTweens.h"

namespace game {

using namespace engine;

namespace {

bool IsAssigned(const Component* element, std::string_view name) {
    if (!element) {
        Log::Error("{} не задан!", name);
    }
    return element;
}

} // namespace

void ClientUI::ShowRequest(const Sprite& sprite, float hideTime) {
    if (!sprite || !CheckRequestComponents()) {
        return;
    }
    // The bubble restarts invisible and at zero size, so a repeated request pops in again from
    // nothing.
    _canvasRequest->SetAlpha(0);
    _canvasRequest->Object().SetLocalScale(Vec3(0));
    _requestIcon->SetSprite(sprite);
    AnimateRequest(1, Ease::OutBack);
    if (hideTime > 0) {
        tween::Delay(*this, hideTime, [this] { HideRequest(); });
    }
}

void ClientUI::HideRequest() {
    if (CheckRequestComponents()) {
        AnimateRequest(0, Ease::InBack);
    }
}

void ClientUI::AnimateRequest(float to, Ease ease) {
    Sequence(*this)
        .Append(tween::Scale(_canvasRequest->Object(), Vec3(to), TWEEN_DURATION).SetEase(ease))
        .Join(tween::Fade(*_canvasRequest, to, TWEEN_DURATION));
}

bool ClientUI::CheckRequestComponents() const {
    return IsAssigned(_canvasRequest, "CanvasRequest") && IsAssigned(_requestIcon, "RequestIcon");
}

void ClientUI::ShowProgressBar(float duration) {
    if (duration <= 0 || !CheckProgressBarComponents()) {
        return;
    }
    // Ends an earlier bar first, or its drain would go on moving the slider and hide the new bar
    // on completing.
    StopProgressBar();
    _canvasProgressBar->SetAlpha(0);
    _progressBarSlider->SetValue(1);
    _currentSequence =
        Sequence(*this).Append(tween::Fade(*_canvasProgressBar, 1, TWEEN_DURATION)).AppendCallback([this, duration] {
            // The drain starts after the 0.45 second fade-in, so a duration of 10 keeps the bar up
            // for about 10.9 seconds, fades included.
            _fillTween = tween::Slide(*_progressBarSlider, 0, duration).SetEase(Ease::Linear);
            _fillTween.OnComplete([this] { HideProgressBar(); });
        });
}

void ClientUI::PauseProgressBar(bool pause) {
    _fillTween.SetPaused(pause);
}

void ClientUI::HideProgressBar() {
    if (CheckProgressBarComponents()) {
        StopProgressBar();
        tween::Fade(*_canvasProgressBar, 0, TWEEN_DURATION);
    }
}

bool ClientUI::CheckProgressBarComponents() const {
    return IsAssigned(_canvasProgressBar, "CanvasProgressBar") && IsAssigned(_progressBarSlider, "ProgressBarSlider");
}

void ClientUI::OnDestroy() {
    // The bar may outlive the view, and its drain would call back into it.
    StopProgressBar();
}

void ClientUI::StopProgressBar() {
    _currentSequence.Kill();
    _fillTween.Kill();
}

} // namespace game
