/*
 * Teaches the player to take a box, open it and place the monitor on a table, while the admin PC,
 * cleaning signal and trash cart are locked. Events of the box and the table drive the texts, and
 * the first text also moves on by itself after a delay. Placing the monitor saves the step as
 * done.
 */
#include "game/tutorial/TakeAndPlaceMonitorStep.h"

#include "engine/scene/SceneObject.h"
#include "game/club/Table.h"
#include "game/goods/BoxBase.h"
#include "game/goods/TrashCart.h"
#include "game/shop/AdminPC.h"
#include "game/tutorial/InstructorUI.h"

namespace game {

namespace {

enum Text { WELCOME, TAKE_THE_BOX, OPEN_THE_BOX };

constexpr float READING_TIME = 1; ///< seconds that the welcome stays once it is typed

} // namespace

void TakeAndPlaceMonitorStep::Construct(UITargetIndicator& indicator, InstructorUI& instructorUI, AdminPC& adminPC) {
    TutorialStep::Construct(indicator, instructorUI);
    _adminPC = adminPC;
}

void TakeAndPlaceMonitorStep::OnEnable() {
    _boxBase->OnBoxTaken.Add(this, &TakeAndPlaceMonitorStep::OnMonitorTaken);
    _boxBase->OnBoxOpen.Add(this, &TakeAndPlaceMonitorStep::OnBoxOpen);
    _table->OnPcComponentPlaced.Add(this, &TakeAndPlaceMonitorStep::OnMonitorPlaced);
}

void TakeAndPlaceMonitorStep::OnDisable() {
    // The box may be gone by the time the step is disabled.
    if (_boxBase) {
        _boxBase->OnBoxTaken.Remove(this);
        _boxBase->OnBoxOpen.Remove(this);
    }
    _table->OnPcComponentPlaced.Remove(this);
}

void TakeAndPlaceMonitorStep::StartStep() {
    TutorialStep::StartStep();
    _instructorUI->onTextEnd.Add(this, &TakeAndPlaceMonitorStep::FreePlayer);
    SetLocked(true);
    // The last run ended between saving the PC and saving the key; a second monitor could never be put down.
    if (HasKeptItsGoods()) {
        OnMonitorPlaced();
    }
}

bool TakeAndPlaceMonitorStep::HasKeptItsGoods() const {
    return _table->PC().IsWorking();
}

void TakeAndPlaceMonitorStep::SetLocked(bool locked) {
    _adminPC->SetCanInteract(!locked);
    _table->CanShowCleaningSignal = !locked;
    _trashCart->SetCanInteract(!locked);
}

void TakeAndPlaceMonitorStep::FreePlayer() {
    // Unsubscribes at once, so only the first text to finish starts the delay.
    _instructorUI->onTextEnd.Remove(this);
    After(READING_TIME, [this] { NextStep(); });
}

void TakeAndPlaceMonitorStep::NextStep() {
    // The box can be taken while the delay runs; the text is then OPEN_THE_BOX already and must
    // not go back.
    if (DescriptionIndex() == WELCOME) {
        ShowText(TAKE_THE_BOX);
        ShowMarker(*_arrowTarget);
    }
}

void TakeAndPlaceMonitorStep::OnMonitorTaken() {
    ShowText(OPEN_THE_BOX);
    _handUI->SetActive(true);
    HideMarker(*_arrowTarget);
}

void TakeAndPlaceMonitorStep::OnBoxOpen() {
    AdvanceText();
    _handUI->SetActive(false);
    // OnMonitorTaken hid the arrow, so it is moved unseen and then shown at the new place.
    _arrowTarget->SetPosition(_placementZone->Position());
    ShowMarker(*_arrowTarget);
}

void TakeAndPlaceMonitorStep::OnMonitorPlaced() {
    HideMarker(*_arrowTarget);
    _monitorPlaced = true;
    SetIsCompleteSaved(true);
}

} // namespace game
