/*
 * Moves a tool between stand and hand and feeds it input while it is held. Take hooks up the
 * buttons and Place unhooks them, so the two must alternate; InstrumentHolder sees to that with
 * its own flag. The animator's enabled state doubles as the in-hand state, and Update calls Seek
 * only while it is set.
 */
#include "game/core/HandInstrumentControllerBase.h"

#include "engine/animation/Animator.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "game/core/InstrumentHolder.h"
#include "game/core/InteractController.h"
#include "game/core/PlayerController.h"
#include "game/core/UIButtonsManager.h"
#include "game/presentation/AudioManager.h"

#include <algorithm>

namespace game {

namespace tween = engine::tween;

void HandInstrumentControllerBase::Construct(UIButtonsManager& uiButtonsManager, InteractController& interactController,
                                             PlayerController& playerController, AudioManager& audioManager) {
    _uiButtonsManager = uiButtonsManager;
    _interactController = interactController;
    _takeParent = playerController.HandInstrumentParent();
    _audioManager = audioManager;
}

void HandInstrumentControllerBase::Init(InstrumentHolder& holder) {
    _instrumentHolder = holder;
}

bool HandInstrumentControllerBase::CanTake() const {
    return _takeParent->Children().empty();
}

bool HandInstrumentControllerBase::IsInHand() const {
    return _animator->IsEnabled();
}

void HandInstrumentControllerBase::Take() {
    // The new parent is set before the tween, so CanTake refuses a second tool while this one is
    // still on its way.
    Object().SetParent(_takeParent);
    // Until this tween ends, 0.5 seconds later, IsInHand is false and Update does nothing.
    tween::MoveLocal(Object(), engine::Vec3(0), TWEEN_DURATION).OnComplete([this] { _animator->SetEnabled(true); });
    tween::RotateLocal(Object(), engine::Vec3(0), TWEEN_DURATION);

    _uiButtonsManager->OnBtnInteraction.Add(this, &HandInstrumentControllerBase::OnInteract);
    // A target that crosses the crosshair takes the button's binding, and with it the release.
    _uiButtonsManager->OnInteractRelease.Add(this, [this] { Run(false); });
    // Goes through the stand and not straight to Place, which keeps the stand's flag, layer and
    // outline in step with the tool.
    _uiButtonsManager->SetPlaceButtonListener([this] { _instrumentHolder->Interact(); });
    Run(false);
}

void HandInstrumentControllerBase::Place() {
    _animator->SetEnabled(false);
    Object().SetParent(_placeParent);
    // The saved start is a world position, whereas Take tweens local values to zero because the
    // hand moves.
    tween::Move(Object(), _startPos, TWEEN_DURATION);
    tween::Rotate(Object(), engine::ToEuler(_startRot), TWEEN_DURATION);

    _uiButtonsManager->RemovePlaceListener();
    _uiButtonsManager->OnBtnInteraction.Remove(this);
    _uiButtonsManager->OnInteractRelease.Remove(this);
    // Comes after the animator is off, since BroomController::Run drops its garbage only when
    // IsInHand is false.
    Run(false);
}

void HandInstrumentControllerBase::PutBackUnlessAt(std::initializer_list<std::string_view> nameTypes) {
    // No target leaves the tool in the hand. The bat, for example, stays at a Table but goes back
    // at a kind missing from its list.
    const IInteractable* target = _interactController->CurrentInteractable;
    if (target && std::ranges::find(nameTypes, target->NameType()) == nameTypes.end()) {
        _instrumentHolder->Interact();
    }
}

void HandInstrumentControllerBase::OnCreate() {
    _camera = engine::Camera::Main(GetScene());
    _animator->SetEnabled(false);
    _placeParent = Object().Parent();
    _startPos = Object().Position();
    _startRot = Object().Rotation();
}

void HandInstrumentControllerBase::Update() {
    if (!IsInHand()) {
        return;
    }
    if (!_interactController->CurrentInteractable) {
        // The binding outlasts the tool's time in the hand, until the target next changes.
        _uiButtonsManager->SetInteractButtonEntry([this](bool pressed) { Run(pressed && IsInHand()); });
    }
    Seek(_camera->ViewRay());
}

} // namespace game
