#pragma once

#include "engine/scene/Component.h"

namespace game {

class CardPaymaentPanel;
class CashPaymentPanel;
class CustomerNPC;
class MoneyManager;
class PaymaentPanel;
class PlayerController;

/// Turns the customer at the counter into money, and holds the player still meanwhile.
class CheckoutManager : public engine::Component {
public:
    void Construct(MoneyManager& moneyManager, CardPaymaentPanel& cardPaymaentPanel, CashPaymentPanel& cashPaymentPanel,
                   PlayerController& playerController);

    void ProcessPayment(bool card, CustomerNPC& customerNPC);
    void PayComplate(float totalAmount);
    /// The panel of the payment in progress, or none.
    PaymaentPanel* ActivePanel() const { return _activePaymaent; }

    /// The price of played time, to a tenth.
    static float CalculateGameTimeCost(int timeInMinutes, float hourlyRate);

private:
    engine::Ref<PaymaentPanel> _activePaymaent;
    engine::Ref<MoneyManager> _moneyManager;
    engine::Ref<CardPaymaentPanel> _cardPaymaent;
    engine::Ref<CashPaymentPanel> _cashPaymaent;
    engine::Ref<PlayerController> _playerController;
};

} // namespace game
