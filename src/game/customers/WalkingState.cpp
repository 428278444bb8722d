/*
 * Sends the customer from walking into its own exit state on request.
 */
#include "game/customers/WalkingState.h"

#include "game/customers/CustomerNPC.h"
#include "game/customers/ExitState.h"

namespace game {

void WalkingState::ExitState() {
    _customer->ChangeState(_customer->ExitState());
}

} // namespace game
