/*
 * Leads the player through a card payment by listening to the payment state and the card panel.
 * The customer is sent from the PC, and arrow and indicator mark the customer who waits to pay.
 * Then the amount becomes a string of keys that LockForNextKey unlocks one after another. The end
 * of the payment sets the flag that OnComplete reports.
 */
#include "game/tutorial/CustomerPaymentStep.h"

#include "engine/device/Culture.h"
#include "engine/scene/SceneObject.h"
#include "game/club/Table.h"
#include "game/customers/CustomerNPC.h"
#include "game/customers/PaymentState.h"
#include "game/customers/PlayGameTutorialState.h"
#include "game/payment/CardPaymaentPanel.h"
#include "game/presentation/UITargetIndicator.h"
#include "game/tutorial/InstructorUI.h"

namespace game {

void CustomerPaymentStep::Construct(UITargetIndicator& indicator, InstructorUI& instructorUI,
                                    CardPaymaentPanel& cardPaymentPanel) {
    TutorialStep::Construct(indicator, instructorUI);
    _cardPaymentPanel = cardPaymentPanel;
}

void CustomerPaymentStep::OnEnable() {
    _paymentState->onPaymentStart.Add(this, &CustomerPaymentStep::OnCustomerWaitPay);
    _paymentState->onProcessPayment.Add(this, &CustomerPaymentStep::OnProcessPaymentReady);
    _paymentState->onPaymentEnd.Add(this, &CustomerPaymentStep::OnEndPayment);
    _cardPaymentPanel->OnButtonPressed.Add(this, &CustomerPaymentStep::OnButtonPressed);
}

void CustomerPaymentStep::OnDisable() {
    _paymentState->onPaymentStart.Remove(this);
    _paymentState->onProcessPayment.Remove(this);
    _paymentState->onPaymentEnd.Remove(this);
    _cardPaymentPanel->OnButtonPressed.Remove(this);
}

void CustomerPaymentStep::StartStep() {
    TutorialStep::StartStep();
    _playGameTutorialState->CallExitPc();
    // The mess is kept for the cleaning step.
    _table->SetCanInteract(false);
}

// Lifts both locks that the step sets, the table's from StartStep and the panel's from
// LockForNextKey; OnEndPayment lifts the panel's alone.
void CustomerPaymentStep::ReleaseLocks() {
    _table->SetCanInteract(true);
    _cardPaymentPanel->UnlockAllButtons();
}

void CustomerPaymentStep::OnCustomerWaitPay() {
    _arrow->SetPosition(_customerNPC->TargetUIPos().Position());
    _arrow->SetActive(true);
    AdvanceText();
    _targetIndicator->Activate(&_customerNPC->Object(), engine::colors::GREEN);
}

void CustomerPaymentStep::OnProcessPaymentReady() {
    _instructorUI->Hide();
    _arrow->SetActive(false);
    _targetIndicator->Deactivate(&_customerNPC->Object());
    _customerPayValue = _customerNPC->CalculateTotalAmount();
    // One decimal and an invariant point, whatever the device's language: 12.5 gives "12.5", so
    // the keys are 1, 2, point, 5 and then OK.
    _paymentSequence = engine::Culture::InvariantFixed(_customerPayValue, 1);
    _currentStepIndex = 0;
    LockForNextKey();
}

void CustomerPaymentStep::OnButtonPressed(const std::string& value) {
    // Once the index equals the length, substr yields an empty string instead of throwing, so
    // further non-empty keys change nothing.
    if (value == _paymentSequence.substr(_currentStepIndex, 1)) {
        ++_currentStepIndex;
        LockForNextKey();
    }
}

void CustomerPaymentStep::LockForNextKey() {
    if (_currentStepIndex == _paymentSequence.size()) {
        _cardPaymentPanel->LockAllExceptOk();
    } else if (const char key = _paymentSequence[_currentStepIndex]; key == '.') {
        _cardPaymentPanel->LockAllExceptDot();
    } else if (key >= '0' && key <= '9') {
        _cardPaymentPanel->LockAllExceptNumber(key - '0');
    }
}

void CustomerPaymentStep::OnEndPayment() {
    _processPaymentIsEnd = true;
    // Without this the panel would keep its last lock, which leaves just OK usable.
    _cardPaymentPanel->UnlockAllButtons();
}

} // namespace game
