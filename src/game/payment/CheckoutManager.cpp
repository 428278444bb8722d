/*
 * Routes a payment to the card or the cash panel and takes the proceeds back. ProcessPayment opens
 * the chosen panel for the customer and switches player control off; once the panel has shown its
 * success text it calls PayComplate, which credits the money and gives control back. Construct
 * must run first, because both use what it stores.
 */
#include "game/payment/CheckoutManager.h"

#include "game/core/MoneyManager.h"
#include "game/core/PlayerController.h"
#include "game/core/Rounding.h"
#include "game/payment/CardPaymaentPanel.h"
#include "game/payment/CashPaymentPanel.h"

namespace game {

void CheckoutManager::Construct(MoneyManager& moneyManager, CardPaymaentPanel& cardPaymaentPanel,
                                CashPaymentPanel& cashPaymentPanel, PlayerController& playerController) {
    _moneyManager = moneyManager;
    _cardPaymaent = cardPaymaentPanel;
    _cashPaymaent = cashPaymentPanel;
    _playerController = playerController;
}

void CheckoutManager::ProcessPayment(bool card, CustomerNPC& customerNPC) {
    if (card) {
        _activePaymaent = _cardPaymaent;
    } else {
        _activePaymaent = _cashPaymaent;
    }
    _activePaymaent->Show(customerNPC);
    _playerController->SetActiveControll(false);
}

void CheckoutManager::PayComplate(float totalAmount) {
    _moneyManager->IncreaseMonney(totalAmount);
    _activePaymaent = nullptr;
    _playerController->SetActiveControll(true);
}

float CheckoutManager::CalculateGameTimeCost(int timeInMinutes, float hourlyRate) {
    // The order of these single-precision steps decides which way a half goes.
    const float hours = static_cast<float>(timeInMinutes) / 60;
    // 100 minutes at 2 an hour is 1.667 hours, so 3.333, and the price is 3.3.
    return RoundToTenths(hours * hourlyRate);
}

} // namespace game
