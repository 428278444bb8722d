#pragma once

#include "game/customers/StateBase.h"

namespace game {

class CustomerNPCManager;

/// Walks to the exit point in the street and goes back to the pool.
class ExitState : public StateBase {
public:
    /// A customer leaves the street this many metres before its exit point.
    static constexpr float EXIT_DISTANCE = 2;

    void Construct(CustomerNPCManager& customerNPCManager);

    void Initialize(NPCBase& npc) override;
    void Enter() override;
    void Exit() override;
    std::string_view TypeName() const override { return "ExitState"; }

private:
    void Update() override;

    engine::Ref<CustomerNPCManager> _customerNPCManager;
    engine::Ref<NPCBase> _npc;
};

} // namespace game
