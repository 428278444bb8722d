#pragma once

#include "game/customers/NPCBase.h"

namespace game {

class ResedentNPCManager;

/// A pedestrian, who has nothing to do with the club.
class ResidentNPC : public NPCBase {
public:
    // Set by the scene.
    engine::Ref<StateBase> _startState;

    void Construct(game::QueueManager& queueManager, game::GameManager& gameManager, MoneyManager& moneyManager,
                   ResedentNPCManager& residentNpcManager);

    void Spawn() override;

private:
    void InitializeStates() override;
    void Dead() override;

    engine::Ref<ResedentNPCManager> _residentNpcManager;
};

} // namespace game
