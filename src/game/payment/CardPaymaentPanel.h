#pragma once

#include "engine/scene/Template.h"
#include "game/payment/CardPaymentPanelButtons.h"
#include "game/payment/PaymaentPanel.h"

namespace game {

class PaymentItem;

/// The card terminal: the player reads the bill off the receipt and types it in.
class CardPaymaentPanel : public PaymaentPanel {
public:
    // Set by the scene.
    engine::Ref<engine::Label> _displayText;
    engine::Template<PaymentItem> _paymentItem;
    engine::Ref<engine::SceneObject> _paymentCart; ///< holds the receipt lines
    CardPaymentPanelButtons _buttons;

    /// Every key that was accepted: "0" to "9", ".", "Del", "Clear" or "Ok".
    engine::Event<const std::string&> OnButtonPressed;

    void Show(CustomerNPC& customerNPC) override;
    void Hide() override;

    void CheckTransaction() override;
    void EnterValue(float number) override;
    void AddDot();
    void Delete() override;
    void Clear() override;

    const std::string& EnteredAmount() const { return _enteredAmount; }

    void LockAllExceptNumber(int number) { _buttons.LockAllExceptNumber(number); }
    void LockAllExceptDot() { _buttons.LockAllExceptDot(); }
    void LockAllExceptOk() { _buttons.LockAllExceptOk(); }
    void UnlockAllButtons() { _buttons.UnlockAll(); }

private:
    void InitPaymentPanel() override;
    void RenderTotalAmount(const std::string& customText) override;
    void FailedTransaction() override;
    void UpdateDisplay() override;
    PaymentItem& AddReceiptLine();
    void AcceptKey(const std::string& key, std::string newAmount);

    std::string _enteredAmount; ///< digits with at most one dot, which is never first
    bool _dotUsed = false;
};

} // namespace game
