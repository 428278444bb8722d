/*
 * Follows the first customer from the reservation to the play state. OnCreate looks up both
 * states, OnEnable listens to them, and entering the play state sets the flag that OnComplete
 * reports. Meanwhile Update keeps the arrow at the customer.
 */
#include "game/tutorial/CustomerReservationStep.h"

#include "engine/scene/SceneObject.h"
#include "game/customers/CustomerNPC.h"
#include "game/customers/PlayGameTutorialState.h"
#include "game/customers/ReservationState.h"
#include "game/presentation/UITargetIndicator.h"

namespace game {

void CustomerReservationStep::OnCreate() {
    // OnEnable and OnDisable use both references, so they have to be found here first.
    _reservationState = _customerNPC->ReservationState();
    _playGameState = _customerNPC->Object().Get<PlayGameTutorialState>();
}

void CustomerReservationStep::OnEnable() {
    _reservationState->onEnterState.Add(this, &CustomerReservationStep::OnCustomerEnterReservationState);
    _playGameState->onEnterState.Add(this, &CustomerReservationStep::OnCustomerEntertPlayState);
}

void CustomerReservationStep::OnDisable() {
    _reservationState->onEnterState.Remove(this);
    _playGameState->onEnterState.Remove(this);
}

void CustomerReservationStep::StartStep() {
    TutorialStep::StartStep();
    // The customer stays in the club when the step is over.
    _customerNPC->Object().SetParent(nullptr);
}

void CustomerReservationStep::Update() {
    _arrow->SetPosition(_customerNPC->TargetUIPos().Position());
}

void CustomerReservationStep::OnCustomerEnterReservationState() {
    AdvanceText();
    ShowMarker(*_arrow);
    // Product requests are turned off before the customer starts to play, and this step does not
    // turn them on again.
    _playGameState->SetCanRequestProduct(false);
}

void CustomerReservationStep::OnCustomerEntertPlayState() {
    _targetIndicator->Deactivate(_arrow);
    _customerIsEnd = true;
}

} // namespace game
