/*
 * Links a state to its customer; the link is null for any other kind of NPC.
 */
#include "game/customers/CustomerState.h"

#include "game/customers/CustomerNPC.h"

namespace game {

void CustomerState::Initialize(NPCBase& npc) {
    _customer = dynamic_cast<CustomerNPC*>(&npc);
}

} // namespace game
