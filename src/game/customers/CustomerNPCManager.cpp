/*
 * Keeps the street supplied with customers from a pool. SpawnRoutine checks at a fixed interval
 * whether the day is still on and fewer than _maxSpawnCount customers are out; SpawnCustomer then
 * places one at a way point and lets it set off a second later. Customers come back through
 * ReturnNPCToPool, which frees their place in the count.
 */
#include "game/customers/CustomerNPCManager.h"

#include "engine/navigation/Navigation.h"
#include "engine/scene/Random.h"
#include "engine/scene/Scene.h"
#include "game/core/GameTimeManager.h"
#include "game/customers/CustomerNPC.h"

namespace game {

using namespace engine;

namespace {

constexpr float MESH_SEARCH_RADIUS = 10; ///< metres
constexpr float SPAWN_DELAY = 1;         ///< seconds from being placed to setting off

} // namespace

void CustomerNPCManager::Construct(Injector& container) {
    _customerPool.InitializePools(container, _customerTemplate, Object(), "Customer_", _maxSpawnCount);
}

void CustomerNPCManager::OnStart() {
    StartRoutine(SpawnRoutine());
    // SpawnCustomer reads this flag, so _firstCustomerWayPoint serves only a spawn made before
    // this line.
    _firstSpawn = false;
}

Routine CustomerNPCManager::SpawnRoutine() {
    // Drawn once, before the loop: a draw of 8 means a check every 8 seconds from then on.
    const float interval = Random::Current().Range(_minSpawnInterval, _maxSpawnInterval);
    while (true) {
        if (!GameTimeManager::IsDayEnded && _customerPool.ActiveCount() < _maxSpawnCount) {
            SpawnCustomer();
        }
        co_await Seconds{interval};
    }
}

void CustomerNPCManager::SpawnCustomer() {
    const Ref<NPCBase> customer = _customerPool.GetNPCFromPool();
    if (!customer) {
        return;
    }
    const WayPoint& wayPoint = _firstSpawn ? _firstCustomerWayPoint : Random::Current().Pick(_customerWayPoints);
    const Vec3 point = wayPoint.startPos->Position();
    const std::optional<Vec3> onMesh = GetScene().GetSystem<Navigation>().NearestPosition(point, MESH_SEARCH_RADIUS);
    if (!onMesh) {
        Log::Error("No valid NavMesh position found for CustomerNPC!");
        // The customer has already left the idle queue and would be lost to the pool without this.
        ReturnNPCToPool(customer);
        return;
    }
    _customerPool.Place(*customer, point, *onMesh);
    After(SPAWN_DELAY, [customer] { customer->Spawn(); });
}

void CustomerNPCManager::ReturnNPCToPool(NPCBase* npc) {
    _customerPool.Return(npc);
}

Vec3 CustomerNPCManager::GetRandomCustomerExitPos() const {
    return Random::Current().Pick(_customerWayPoints).endPos->Position();
}

} // namespace game
