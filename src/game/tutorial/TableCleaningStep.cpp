/*
 * Asks the player to clean one table and, once cleaning starts, completes the step and saves the
 * reservation, payment and cleaning steps as done together. StartStep shows the signal and unlocks
 * the table; OnEndCleaning locks it again.
 */
#include "game/tutorial/TableCleaningStep.h"

#include "engine/scene/SceneObject.h"
#include "game/club/Table.h"
#include "game/presentation/UITargetIndicator.h"
#include "game/tutorial/CustomerPaymentStep.h"
#include "game/tutorial/CustomerReservationStep.h"

namespace game {

void TableCleaningStep::OnEnable() {
    _table->OnCleaningStarted.Add(this, &TableCleaningStep::OnEndCleaning);
}

void TableCleaningStep::OnDisable() {
    _table->OnCleaningStarted.Remove(this);
}

void TableCleaningStep::StartStep() {
    TutorialStep::StartStep();
    _table->CanShowCleaningSignal = true;
    _table->ShowCleaningSignal();
    _arrow->SetPosition(_table->Object().Position() + engine::UP);
    ShowMarker(*_arrow, engine::colors::CLEAR);
    _table->SetCanInteract(true);
}

void TableCleaningStep::RestoreLocks() {
    _table->CanShowCleaningSignal = true;
}

// Bound to OnCleaningStarted, so despite its name it runs as the cleaning begins.
void TableCleaningStep::OnEndCleaning() {
    ProcessEnd = true;
    _targetIndicator->Deactivate(_arrow);
    _table->SetCanInteract(false);
    _customerReservationStep->SetIsCompleteSaved(true);
    _customerPaymentStep->SetIsCompleteSaved(true);
    SetIsCompleteSaved(true);
}

} // namespace game
