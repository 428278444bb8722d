/*
 * Pops the instructor's panel in and out and types its text character by character. Show and Hide
 * both go through Interrupt, which stops the typing and any running scale tween, so a text has to
 * be passed to UpdateText after Show, not before. The layout noted in OnCreate lets
 * SetStartPosition undo SetCustomPosition.
 */
#include "game/tutorial/InstructorUI.h"

#include "engine/scene/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Rectangle.h"
#include "game/presentation/AudioManager.h"
#include "game/presentation/RichText.h"

#include <algorithm>

namespace game {

using namespace engine;

void InstructorUI::Construct(AudioManager& audioManager) {
    _audioManager = audioManager;
}

void InstructorUI::OnCreate() {
    _canvasGroup = Object().Get<CanvasGroup>();
    _canvasGroup->SetAlpha(0);
    _rectTransform->Object().SetLocalScale(Vec3(0));
    _startAnchorMin = _rectTransform->AnchorMin();
    _startAnchorMax = _rectTransform->AnchorMax();
    _startAnchoredPosition = _rectTransform->AnchoredPosition();
    _startPivot = _rectTransform->Pivot();
}

// A pop-out that outlived the panel would hide it through a canvas group that has gone.
void InstructorUI::OnDestroy() {
    if (_rectTransform) {
        tween::KillAll(_rectTransform->Object());
    }
}

void InstructorUI::Show() {
    // A Hide still shrinking would otherwise set alpha to 0 when it completes and blank the panel
    // just shown.
    Interrupt();
    _canvasGroup->SetAlpha(1);
    _rectTransform->Object().SetLocalScale(Vec3(0));
    tween::Scale(_rectTransform->Object(), Vec3(1), _popupDuration).SetEase(Ease::OutBack);
}

void InstructorUI::Hide() {
    Interrupt();
    tween::Scale(_rectTransform->Object(), Vec3(0), _popupDuration).SetEase(Ease::InBack).OnComplete([this] {
        _canvasGroup->SetAlpha(0);
    });
}

void InstructorUI::Interrupt() {
    _typeCoroutine.Stop();
    tween::KillAll(_rectTransform->Object());
}

void InstructorUI::UpdateText(const std::string& description) {
    _typeCoroutine.Stop();
    _typeCoroutine = StartRoutine(TypeText(description));
    _audioManager->PlaySfx(_sfx);
}

// The text is taken by value because the routine outlives the call. At the default 0.05 seconds a
// character, 40 characters take about 2 seconds.
Routine InstructorUI::TypeText(std::string description) {
    _descriptionText->SetText("");
    const std::vector<std::string> characters = SplitCharacters(description);
    for (const std::string& character : characters) {
        _descriptionText->SetText(_descriptionText->Text() + character);
        co_await Seconds{_typeSpeed};
    }
    // Cleared before the event, since a listener may call UpdateText, and clearing afterwards
    // would lose the new routine's handle.
    _typeCoroutine = {};
    onTextEnd.Raise();
}

void InstructorUI::SetCustomPosition(Vec2 anchorMin, Vec2 anchorMax, Vec2 anchoredPosition, Vec2 pivot) {
    _rectTransform->SetAnchors(anchorMin, anchorMax);
    _rectTransform->SetAnchoredPosition(anchoredPosition);
    _rectTransform->SetPivot(pivot);
}

void InstructorUI::SetStartPosition() {
    SetCustomPosition(_startAnchorMin, _startAnchorMax, _startAnchoredPosition, _startPivot);
}

void InstructorUI::SetTransparency(float alpha) {
    // Changes the background's alpha alone: 0 is invisible, 1 opaque, and 1.5 is cut to 1.
    _image->SetColor(_image->GetColor().WithAlpha(std::clamp(alpha, 0.0f, 1.0f)));
}

} // namespace game
