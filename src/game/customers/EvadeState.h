#pragma once

#include "game/customers/CustomerState.h"

namespace game {

class CustomerNPCManager;
class MessageManager;
class UITargetIndicator;

/// Runs off without paying, until the street ends or the bat lands.
class EvadeState : public CustomerState {
public:
    /// Someone is running off; nobody else will meanwhile.
    static inline bool IsActive = false;

    void Construct(MessageManager& messageManager, UITargetIndicator& uITargetIndicator,
                   CustomerNPCManager& customerNpcManager);

    void Enter() override;
    void Exit() override;
    std::string_view TypeName() const override { return "EvadeState"; }

private:
    void Update() override;
    void OnDestroy() override;

    engine::Ref<CustomerNPCManager> _customerNpcManager;
    engine::Ref<MessageManager> _messageManager;
    engine::Ref<UITargetIndicator> _targetIndicator;
};

} // namespace game
