#pragma once

#include "engine/scene/Template.h"
#include "game/payment/CashPaymentButtons.h"
#include "game/payment/PaymaentPanel.h"

namespace game {

/// The cash drawer: the player counts out the change. What is given beyond it comes off the takings.
class CashPaymentPanel : public PaymaentPanel {
public:
    // Set by the scene. A piece is modelled facing along z, and is laid flat.
    engine::ObjectTemplate billTemplate;
    engine::ObjectTemplate coinTemplate;
    engine::Ref<engine::SceneObject> _changeTargetPosition; ///< the pile
    engine::Ref<engine::SceneObject> _changeSpawnPosition;  ///< the drawer, and the parent of the pieces
    engine::Ref<engine::Label> _receivedText;
    engine::Ref<engine::Label> _changeText;
    engine::Ref<engine::Label> _givingText;
    CashPaymentButtons _buttons;

    void Show(CustomerNPC& customerNPC) override;

    void CheckTransaction() override;
    void EnterValue(float number) override;
    void Delete() override;
    void Clear() override;

    float ReceivedAmount() const { return _enteredCashAmount; }
    float ChangeAmount() const { return _changeAmount; }
    float GivingAmount() const { return _givingAmount; }

private:
    struct Piece {
        float amount;
        engine::Ref<engine::SceneObject> cashObject;
    };

    void InitPaymentPanel() override;
    void AnimateTextScale() override;
    void SuccessfulTransaction(bool isOverpaid) override;
    void FailedTransaction() override;
    void UpdateDisplay() override;

    void SetCustomerCashAmount();
    /// Half the time the bill itself; otherwise a note of 5 or more on top of its whole dollars but one.
    float GenerateRandomOverpaidAmount() const;
    void SetGivingAmount(float amount);
    bool IsShort() const;
    bool IsOverpaid() const;
    std::string_view GetGivingTextColor() const;

    void SpawnCash(float amount);
    engine::Vec3 CalculateEndPosition() const;

    std::vector<int> _billDenominations{1, 5, 10, 20, 50};
    std::vector<Piece> _spawnedCashObjects;
    float _enteredCashAmount = 0; ///< what the customer handed over
    float _givingAmount = 0;      ///< the change given so far
    float _changeAmount = 0;      ///< the change due
};

} // namespace game
