/*
 * Routes presses to whatever actions are currently set. The context buttons share one path, in
 * which SetListener swaps the click handler and shows the button, and RemoveListener undoes both.
 * The interact button is a pointer trigger that reports press and release separately, so its
 * handlers are attached once, on creation, and look up the stored action each time.
 */
#include "game/core/UIButtonsManager.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerTrigger.h"
#include "game/presentation/VibrationController.h"

namespace game {
namespace {

void Pulse() {
    VibrationController::CallVibration("UIButtonsManager", engine::HapticPreset::LightImpact);
}

} // namespace

void UIButtonsManager::SetTakeButtonListener(engine::Action action) {
    SetListener(ButtonType::Take, [this, action = std::move(action)] {
        action();
        // Raised after the action, so listeners see its result.
        OnBtnInteraction.Raise();
    });
}

void UIButtonsManager::SetInteractButtonEntry(InteractAction action) {
    _interactAction = std::move(action);
    SetActiveButton(ButtonType::Interact, true);
}

void UIButtonsManager::SetInteractIcon(const engine::Sprite& sprite) {
    _interactIcon->SetSprite(sprite ? sprite : _interactSprite);
}

void UIButtonsManager::OnCreate() {
    _interactButton->OnPress.Add(this, &UIButtonsManager::PressInteract);
    _interactButton->OnRelease.Add(this, &UIButtonsManager::ReleaseInteract);
}

void UIButtonsManager::OnStart() {
    using enum ButtonType;
    // Interact is left out, so it keeps the visibility it already has.
    for (const ButtonType type : {Sell, Open, Close, Take, Place}) {
        SetActiveButton(type, false);
    }
    // Remembers the scene's icon, which SetInteractIcon falls back on when given an empty sprite.
    _interactSprite = _interactIcon->GetSprite();
}

// Both call a copy of the action, which may well replace itself.

void UIButtonsManager::PressInteract() {
    if (const InteractAction action = _interactAction) {
        action(true);
        OnBtnInteraction.Raise();
        Pulse();
    }
}

void UIButtonsManager::ReleaseInteract() {
    // If the action was replaced during the hold, the new one gets the release; if it was removed,
    // only the event is raised.
    if (const InteractAction action = _interactAction) {
        action(false);
    }
    OnInteractRelease.Raise();
}

void UIButtonsManager::SetListener(ButtonType type, engine::Action action) {
    engine::Event<>& onClick = ClickButton(type).OnClick;
    // Clearing first keeps a single handler on the button; otherwise one click would also run the
    // earlier actions.
    onClick.Clear();
    onClick.Add(this, [action = std::move(action)] {
        action();
        Pulse();
    });
    SetActiveButton(type, true);
}

void UIButtonsManager::RemoveListener(ButtonType type) {
    ClickButton(type).OnClick.Clear();
    SetActiveButton(type, false);
}

void UIButtonsManager::SetActiveButton(ButtonType type, bool active) {
    (type == ButtonType::Interact ? _interactButton->Object() : ClickButton(type).Object()).SetActive(active);
}

// Interact has no click button and must not be passed here: it would fall to the default and get
// the Place button.
engine::Button& UIButtonsManager::ClickButton(ButtonType type) const {
    switch (type) {
    case ButtonType::Take:
        return *_takeButton;
    case ButtonType::Sell:
        return *_sellButton;
    case ButtonType::Open:
        return *_openButton;
    case ButtonType::Close:
        return *_closeButton;
    default:
        return *_placeButton;
    }
}

} // namespace game
