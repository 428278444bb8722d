/*
 * Finds what the player looks at and turns presses of the interact button into uses of it.
 * CheckRoutine hands a new candidate to ChangeTarget, which also decides what the button does;
 * InteractButtonHandler starts or ends a hold, and Update times it each frame. Without a target
 * the button is left to throwing a box, or to a held tool, which sets its own action.
 */
#include "game/core/InteractController.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"
#include "engine/ui/Image.h"
#include "game/core/UIButtonsManager.h"
#include "game/goods/BoxController.h"
#include "game/tutorial/TutorialManager.h"

namespace game {
namespace {

constexpr float CHECK_INTERVAL = 0.1f; // seconds

} // namespace

void InteractController::Construct(UIButtonsManager& uIButtonsManager, BoxController& hand) {
    _uIButtonsManager = uIButtonsManager;
    _handController = hand;
    if (!_instance) {
        _instance = this;
    }
}

// Drops the target without the OnRay(false) that ChangeTarget would send it. The next check then
// picks up whatever is under the crosshair.
void InteractController::ClearCurrentInteractable() {
    if (_instance) {
        _instance->CurrentInteractable = nullptr;
    }
}

void InteractController::OnStart() {
    _camera = engine::Camera::Main(GetScene());
    EndHold();
    StartRoutine(CheckRoutine());
}

void InteractController::Update() {
    FollowHand();
    IInteractable* target = CurrentInteractable;
    if (!_camera || !target || !_isHolding) {
        return;
    }
    if (target->IsSingleInteract()) {
        // A HoldTime of 0 shows a full ring instead of dividing by zero; 0.25 seconds out of 0.5
        // fill half of it.
        ShowHold(target->HoldTime() > 0 ? _holdTimer / target->HoldTime() : 1);
    }
    _holdTimer += engine::Time::Delta();
    if (_holdTimer >= target->HoldTime()) {
        Use(*target);
        // Otherwise the hold goes on, and as Use has reset the timer, the target is used again
        // after each further HoldTime.
        if (target->IsSingleInteract()) {
            _isHolding = false;
        }
    }
}

// The target answered for a full hand, and a hand that empties takes the button's action with it.
void InteractController::FollowHand() {
    const bool hadBox = std::exchange(_hadBox, _handController->HasBox());
    if (hadBox && !_hadBox && CurrentInteractable) {
        EndHold();
        // Passes the same target again so that it gets a fresh CanInteract and OnRay; a tool
        // stand, for one, ignores OnRay while there is a box.
        ChangeTarget(CurrentInteractable);
    }
}

engine::Routine InteractController::CheckRoutine() {
    while (true) {
        // A candidate that refuses CanInteract leaves CurrentInteractable null, so it differs at
        // every check and is tried again until it accepts.
        if (IInteractable* candidate = FindCandidate(); candidate != CurrentInteractable) {
            ChangeTarget(candidate);
        }
        co_await engine::Seconds{CHECK_INTERVAL};
    }
}

// A target is within reach as a whole or not at all: the far side of a box counts as much as its near side.
IInteractable* InteractController::FindCandidate() const {
    const engine::Ray view = _camera->ViewRay();
    const auto hit =
        GetScene().GetSystem<engine::Physics>().Raycast(view, _interactRange + _largestTargetSize, _interactableLayer);
    // With a range of 2 and a largest size of 3 the ray goes 5 far: a box hit at 4 counts if its
    // nearest point is at 1.8, but not at 2.1.
    if (!hit || glm::distance(hit->collider->NearestPointOfBounds(view.origin), view.origin) > _interactRange) {
        return nullptr;
    }
    return hit->collider->Object().Find<IInteractable>();
}

void InteractController::ChangeTarget(IInteractable* candidate) {
    if (CurrentInteractable) {
        CurrentInteractable->OnRay(false);
    }
    CurrentInteractable = candidate && candidate->CanInteract() ? candidate : nullptr;

    if (CurrentInteractable) {
        _uIButtonsManager->SetInteractButtonEntry([this](bool state) { InteractButtonHandler(state); });
        _uIButtonsManager->SetInteractIcon({});
        CurrentInteractable->OnRay(true);
        return;
    }
    EndHold();
    // Comes before the throw is set, which the removal would otherwise take off again.
    _uIButtonsManager->RemoveInterectListener();
    if (_handController->HasBox() && TutorialManager::IsTutorialCompleted) {
        _uIButtonsManager->SetInteractButtonEntry([this](bool state) { _handController->Throw(state); });
    }
}

void InteractController::InteractButtonHandler(bool state) {
    if (!state) {
        EndHold();
    } else if (CurrentInteractable) {
        _isHolding = true;
        _holdTimer = 0;
        ShowHold(0);
        // A repeating target is used at once, a single one only when Update finds the hold
        // complete.
        if (!CurrentInteractable->IsSingleInteract()) {
            Use(*CurrentInteractable);
        }
    }
}

void InteractController::EndHold() {
    _isHolding = false;
    _holdTimer = 0;
    _crosshair->SetColor(engine::colors::GREY);
    _crosshair->SetFillAmount(1);
}

void InteractController::Use(IInteractable& target) {
    // Asked again because a target can lock itself while it is current, as a tool stand does for a
    // second after use.
    if (target.CanInteract()) {
        target.Interact();
        _holdTimer = 0;
    }
}

void InteractController::ShowHold(float fill) {
    _crosshair->SetColor(engine::colors::GREEN);
    _crosshair->SetFillAmount(fill);
}

} // namespace game
