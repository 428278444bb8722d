/*
 * Ends the visit of an NPC: Enter sends it to exitPos and Exit hands it to the pool, so leaving
 * this state through ChangeState would also take it off the street. A dead NPC is the exception,
 * as the pool ignores it until Death finishes.
 */
#include "game/customers/ExitState.h"

#include "engine/navigation/NavigationAgent.h"
#include "game/customers/CustomerNPCManager.h"

namespace game {

void ExitState::Construct(CustomerNPCManager& customerNPCManager) {
    _customerNPCManager = customerNPCManager;
}

void ExitState::Initialize(NPCBase& npc) {
    _npc = npc;
}

void ExitState::Enter() {
    _npc->Agent->SetDestination(_npc->exitPos);
    StateBase::Enter();
}

void ExitState::Update() {
    if (_npc->Agent->HasPath() && _npc->Agent->RemainingDistance() < EXIT_DISTANCE) {
        Exit();
    }
}

void ExitState::Exit() {
    StateBase::Exit();
    _customerNPCManager->ReturnNPCToPool(_npc);
}

} // namespace game
