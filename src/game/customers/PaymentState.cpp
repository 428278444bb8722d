/*
 * Runs a customer's visit to the checkout as a sequence driven by polling and events. Update waits
 * for arrival at the service place and then offers payment, which picks a panel and subscribes to
 * its results. The player's interaction hands the payment to the checkout manager, and the panel's
 * success event starts a timed goodbye. Update counts that goodbye down and moves on to the exit
 * state, while Exit drops the subscriptions.
 */
#include "game/customers/PaymentState.h"

#include "engine/animation/Animator.h"
#include "engine/scene/Random.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "game/customers/CustomerNPC.h"
#include "game/customers/ExitState.h"
#include "game/customers/PaymentInstrument.h"
#include "game/customers/Skin.h"
#include "game/goods/BoxController.h"
#include "game/payment/CardPaymaentPanel.h"
#include "game/payment/CashPaymentPanel.h"
#include "game/payment/CheckoutManager.h"

namespace game {

using namespace engine;

namespace {

// Seconds of the two goodbye waves.
constexpr float GOODBYE_TIME = 1.4f;
constexpr float OVERPAID_GOODBYE_TIME = 2.9f;

} // namespace

void PaymentState::Construct(CheckoutManager& checkout, CardPaymaentPanel& cardPaymaentPanel,
                             CashPaymentPanel& cashPaymentPanel, BoxController& boxController) {
    _checkoutManager = checkout;
    _cardPaymaentPanel = cardPaymaentPanel;
    _cashPaymentPanel = cashPaymentPanel;
    _boxController = boxController;
}

void PaymentState::Enter() {
    JoinQueue();
    StateBase::Enter();
}

void PaymentState::Exit() {
    // A customer who leaves before first reaching the counter has no panel to unsubscribe from.
    if (_currentPaymaentPanel) {
        _currentPaymaentPanel->onFailedTransaction.Remove(this);
        _currentPaymaentPanel->onSuccessfulTransaction.Remove(this);
    }
    QueueingState::Exit();
    _done = false;
}

void PaymentState::Update() {
    // TryArrive has to come first: it also stops and turns customers who reach a place further
    // back.
    if (TryArrive() && HoldsServicePlace()) {
        OfferPayment();
    }
    if (_done) {
        // The delay is tested before it is reduced. With 1.4 seconds and updates of 0.5, it falls
        // to 0.9, 0.4 and -0.1, and the fourth update changes the state.
        if (_exitDelay <= 0) {
            _customer->ChangeState(_customer->ExitState());
        }
        _exitDelay -= Time::Delta();
    }
}

void PaymentState::OfferPayment() {
    _currentPaymaentPanel = ChoosePanel();
    _currentPaymaentPanel->onFailedTransaction.Add(this, &PaymentState::OnFailedTransaction);
    _currentPaymaentPanel->onSuccessfulTransaction.Add(this, &PaymentState::OnSuccessfulTransaction);
    HoldOutPayment(true);
    onPaymentStart.Raise();
}

PaymaentPanel& PaymentState::ChoosePanel() const {
    // The random number is drawn only for Random, where 0.5 and above means card; everything else
    // falls through to cash.
    if (_paymentMethod == PaymentMethod::Card ||
        (_paymentMethod == PaymentMethod::Random && Random::Current().Fork().NextDouble() >= 0.5)) {
        return *_cardPaymaentPanel;
    }
    return *_cashPaymentPanel;
}

bool PaymentState::PaysByCard() const {
    // Comparing with the chosen panel keeps later answers in line with the draw in ChoosePanel,
    // which must have been made by then.
    return _currentPaymaentPanel.Get() == _cardPaymaentPanel.Get();
}

void PaymentState::HoldOutPayment(bool holdOut) {
    const Skin& skin = *_customer->Skin;
    skin.Animator->SetBool("Pay", holdOut);
    (PaysByCard() ? skin.cardObj() : skin.cashObj())->Object().SetActive(holdOut);
    _customer->SetWaitingForPlayer(holdOut);
}

void PaymentState::Interact() {
    if (!CanBeServed()) {
        return;
    }
    _checkoutManager->ProcessPayment(PaysByCard(), *_customer);
    HoldOutPayment(false);
    onProcessPayment.Raise();
}

// The subscriptions stay in place, so the same panel can still report a success afterwards.
void PaymentState::OnFailedTransaction() {
    _customer->Skin->Animator->SetTrigger("Arguing");
}

void PaymentState::OnSuccessfulTransaction(bool isOverpaid) {
    _exitDelay = isOverpaid ? OVERPAID_GOODBYE_TIME : GOODBYE_TIME;
    _customer->Skin->Animator->SetTrigger("Bye");
    _customer->Skin->Animator->SetInteger("ByeIndex", isOverpaid ? 1 : 0);
    _done = true;
    onPaymentEnd.Raise();
}

} // namespace game
