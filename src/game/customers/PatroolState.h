/*
 * Declares a state that keeps one current way point and draws the next at random. The manager
 * arrives through Construct and the NPC through Initialize, so both have to run before the state
 * is entered.
 */
#pragma once

#include "engine/math/Math.h"
#include "game/customers/StateBase.h"

namespace game {

class ResedentNPCManager;
class ResidentNPC;

/// Walks from one far street point to the next.
class PatroolState : public StateBase {
public:
    void Construct(ResedentNPCManager& resedentNPCManager);

    void Initialize(NPCBase& npc) override;
    void Enter() override;
    std::string_view TypeName() const override { return "PatroolState"; }

private:
    void Update() override;
    void WalkToNextWayPoint();
    engine::Vec3 GetRandomWayPoint() const;

    engine::Ref<ResedentNPCManager> _resedentNPCManager;
    engine::Vec3 _currentWayPoint{0};
    engine::Ref<ResidentNPC> _npc;
};

} // namespace game
