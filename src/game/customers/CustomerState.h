#pragma once

#include "game/customers/StateBase.h"

namespace game {

class CustomerNPC;

/// A state that serves a customer.
class CustomerState : public StateBase {
public:
    void Initialize(NPCBase& npc) override;

protected:
    engine::Ref<CustomerNPC> _customer;
};

} // namespace game
