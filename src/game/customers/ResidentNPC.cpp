/*
 * Gives a street pedestrian its life cycle: the start state is initialized with the NPC, entered
 * after the base class has spawned it, and on death the NPC goes back to the manager's pool.
 */
#include "game/customers/ResidentNPC.h"

#include "game/customers/ResedentNPCManager.h"
#include "game/customers/StateBase.h"

namespace game {

void ResidentNPC::Construct(game::QueueManager& queueManager, game::GameManager& gameManager,
                            MoneyManager& moneyManager, ResedentNPCManager& residentNpcManager) {
    NPCBase::Construct(queueManager, gameManager, moneyManager);
    _residentNpcManager = residentNpcManager;
}

void ResidentNPC::InitializeStates() {
    _startState->Initialize(*this);
}

void ResidentNPC::Spawn() {
    NPCBase::Spawn();
    ChangeState(*_startState);
}

void ResidentNPC::Dead() {
    _residentNpcManager->ReturnNPCToPool(this);
}

} // namespace game
