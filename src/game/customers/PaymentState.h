#pragma once

#include "game/customers/QueueingState.h"

namespace game {

class CardPaymaentPanel;
class CashPaymentPanel;
class CheckoutManager;
class PaymaentPanel;

/// Queues at the checkout, pays, waves goodbye. There is no limit to its patience.
class PaymentState : public QueueingState {
public:
    enum class PaymentMethod { Random = 0, Card = 1, Cash = 2 };

    // Set by the scene.
    PaymentMethod _paymentMethod = PaymentMethod::Random;

    engine::Event<> onPaymentStart;   ///< ready to pay at the counter
    engine::Event<> onProcessPayment; ///< the player has opened the payment
    engine::Event<> onPaymentEnd;     ///< the payment succeeded

    PaymentState() : QueueingState(QueueType::Payment) {}
    void Construct(CheckoutManager& checkout, CardPaymaentPanel& cardPaymaentPanel, CashPaymentPanel& cashPaymentPanel,
                   BoxController& boxController);

    void Enter() override;
    void Exit() override;
    void Interact() override;
    std::string_view TypeName() const override { return "PaymentState"; }

private:
    void Update() override;
    void OfferPayment();
    PaymaentPanel& ChoosePanel() const;
    bool PaysByCard() const;
    void HoldOutPayment(bool holdOut);
    void OnFailedTransaction();
    void OnSuccessfulTransaction(bool isOverpaid);

    engine::Ref<PaymaentPanel> _currentPaymaentPanel;
    engine::Ref<CheckoutManager> _checkoutManager;
    engine::Ref<CardPaymaentPanel> _cardPaymaentPanel;
    engine::Ref<CashPaymentPanel> _cashPaymentPanel;
    float _exitDelay = 0; ///< seconds left of the goodbye
    bool _done = false;
};

} // namespace game
