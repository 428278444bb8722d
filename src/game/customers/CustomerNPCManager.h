#pragma once

#include "game/customers/NPCPool.h"
#include "game/customers/WayPoint.h"

namespace game {

class CustomerNPC;

/// Sends customers into the street, from the moment it is first enabled.
class CustomerNPCManager : public engine::Component {
public:
    // Set by the scene.
    engine::Template<CustomerNPC> _customerTemplate;
    float _minSpawnInterval = 5;  ///< seconds
    float _maxSpawnInterval = 15; ///< seconds
    int _maxSpawnCount = 5;
    std::vector<WayPoint> _customerWayPoints;
    WayPoint _firstCustomerWayPoint;

    void Construct(engine::Injector& container);

    void ReturnNPCToPool(NPCBase* npc);
    engine::Vec3 GetRandomCustomerExitPos() const;

private:
    void OnStart() override;
    engine::Routine SpawnRoutine();
    void SpawnCustomer();

    NPCPool _customerPool;
    bool _firstSpawn = true;
};

} // namespace game
