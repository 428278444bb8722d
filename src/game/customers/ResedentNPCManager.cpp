/*
 * Recycles a limited number of pedestrians around the player in a routine that repeats for as long
 * as it runs. Each pass returns distant NPCs to the pool, lists the free spawn points in range and
 * adds one NPC if there is room. The player reference and the pool come from Construct, which has
 * to run before OnStart.
 */
#include "game/customers/ResedentNPCManager.h"

#include "engine/scene/SceneObject.h"
#include "game/core/PlayerController.h"
#include "game/customers/ResidentNPC.h"

#include <algorithm>

namespace game {

using namespace engine;

namespace {

/// Metres around a pedestrian in which nobody else appears.
constexpr float PERSONAL_SPACE = 3;

} // namespace

void ResedentNPCManager::Construct(Injector& container, PlayerController& playerController) {
    _playerTransform = playerController.Object();
    _residentPool.InitializePools(container, _residentTemplate, Object(), "Resedent", _maxSpawnCount);
}

void ResedentNPCManager::OnStart() {
    StartRoutine(CheckVisibleRoutine());
}

Routine ResedentNPCManager::CheckVisibleRoutine() {
    while (true) {
        // Returning comes first, so that the freed NPCs neither block spawn points nor count
        // towards the limit.
        ReturnDistantNPCs();
        UpdateAvailableSpawnPoints();
        // One NPC at most appears per pass, so filling an empty street with five takes five
        // passes.
        if (_residentPool.ActiveCount() < _maxSpawnCount) {
            SpawnNpc();
        }
        co_await Seconds{_checkInterval};
    }
}

void ResedentNPCManager::ReturnDistantNPCs() {
    // The loop runs over a copy, because returning an NPC may change the active list.
    for (NPCBase* npc : std::vector(_residentPool.Active())) {
        if (DistanceFromPlayer(npc->Object()) > _activationRadius) {
            ReturnNPCToPool(npc);
        }
    }
}

void ResedentNPCManager::UpdateAvailableSpawnPoints() {
    _availableSpawnPoints.clear();
    for (SceneObject* point : _spawnPoints) {
        // Empty entries are skipped, and a point exactly on the radius still counts as near.
        if (point && DistanceFromPlayer(*point) <= _activationRadius && !IsSpawnPointOccupied(point->Position())) {
            _availableSpawnPoints.emplace_back(point);
        }
    }
}

void ResedentNPCManager::SpawnNpc() {
    NPCBase* npc = _residentPool.GetNPCFromPool();
    // Of points at 12, 30 and 48 metres, the one at 48 is taken; one at 60 was already filtered
    // out by the default radius of 50.
    const auto farthest = std::ranges::max_element(
        _availableSpawnPoints, {}, [this](const SceneObject* point) { return DistanceFromPlayer(*point); });
    // The end check must precede the dereference, since the search returns end when no point is
    // available.
    if (!npc || farthest == _availableSpawnPoints.end() || DistanceFromPlayer(**farthest) == 0) {
        ReturnNPCToPool(npc);
        return;
    }
    const Vec3 point = (*farthest)->Position();
    _residentPool.Place(*npc, point, point);
    npc->Spawn();
}

bool ResedentNPCManager::IsSpawnPointOccupied(Vec3 point) const {
    return std::ranges::any_of(_residentPool.Active(), [point](const NPCBase* npc) {
        // An NPC exactly 3 metres away does not block the point.
        return glm::distance(npc->Object().Position(), point) < PERSONAL_SPACE;
    });
}

float ResedentNPCManager::DistanceFromPlayer(const SceneObject& object) const {
    return glm::distance(object.Position(), _playerTransform->Position());
}

void ResedentNPCManager::ReturnNPCToPool(NPCBase* npc) {
    _residentPool.Return(npc);
}

Routine ResedentNPCManager::WaitInitialization(Ref<NPCBase> npc) {
    co_await Seconds{1};
    npc->Spawn();
}

} // namespace game
