#pragma once

#include "game/tutorial/TutorialStep.h"

namespace game {

class CardPaymaentPanel;
class CustomerNPC;
class PaymentState;
class PlayGameTutorialState;
class Table;

/// Taking the first customer's card payment, with only the next right key unlocked. It is stored as done by the
/// cleaning step.
class CustomerPaymentStep : public TutorialStep {
public:
    // Set by the scene.
    engine::Ref<engine::SceneObject> _arrow;
    engine::Ref<CustomerNPC> _customerNPC;
    engine::Ref<PlayGameTutorialState> _playGameTutorialState;
    engine::Ref<PaymentState> _paymentState;
    engine::Ref<Table> _table;

    void Construct(UITargetIndicator& indicator, InstructorUI& instructorUI, CardPaymaentPanel& cardPaymentPanel);

    void StartStep() override;
    bool OnComplete() const override { return _processPaymentIsEnd; }
    void ReleaseLocks() override;
    std::string_view TypeName() const override { return "CustomerPaymentStep"; }

private:
    void OnEnable() override;
    void OnDisable() override;

    void OnCustomerWaitPay();
    void OnProcessPaymentReady();
    void OnButtonPressed(const std::string& value);
    void OnEndPayment();
    void LockForNextKey();

    engine::Ref<CardPaymaentPanel> _cardPaymentPanel;
    bool _processPaymentIsEnd = false;
    float _customerPayValue = 0;
    std::string _paymentSequence;      ///< the keys to press before OK
    std::size_t _currentStepIndex = 0; ///< how many of them have been pressed
};

} // namespace game
