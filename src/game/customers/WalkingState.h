#pragma once

#include "game/customers/CustomerState.h"

namespace game {

/// Does nothing until it is told to leave.
class WalkingState : public CustomerState {
public:
    std::string_view TypeName() const override { return "WalkingState"; }

    void ExitState();
};

} // namespace game
