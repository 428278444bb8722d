#include "game/customers/ResedentNPCManager.h"

#include "engine/scene/SceneObject.h"
#include "game/core/PlayerController.h"
#include "game/customers/ResidentNPC.h"

namespace game {

using namespace engine;

namespace {

/// Metres around a pedestrian in which nobody else appears.
constexpr float PERSONAL_SPACE = 3;

} // namespace

void ResedentNPCManager::Construct(Injector& container, PlayerController& playerController) {
    _playerTransform = playerController.Object();
    _residentPool.Fill(container, _residentTemplate, Object(), "Resedent", _maxSpawnCount);
}

void ResedentNPCManager::OnStart() {
    StartRoutine(CheckVisibleRoutine());
}

Routine ResedentNPCManager::CheckVisibleRoutine() {
    while (true) {
        ReturnDistantNPCs();
        if (_residentPool.ActiveCount() < _maxSpawnCount) {
            SpawnNpc();
        }
        co_await Seconds{_checkInterval};
    }
}

void ResedentNPCManager::ReturnDistantNPCs() {
    for (NPCBase* npc : std::vector(_residentPool.Active())) {
        if (DistanceFromPlayer(npc->Object()) > _activationRadius) {
            ReturnNPCToPool(npc);
        }
    }
}

void ResedentNPCManager::SpawnNpc() {
    NPCBase* npc = _residentPool.Take();
    const SceneObject* point = FindSpawnPoint();
    if (!npc || !point) {
        ReturnNPCToPool(npc);
        return;
    }
    _residentPool.Place(*npc, point->Position(), point->Position());
    npc->Spawn();
}

const SceneObject* ResedentNPCManager::FindSpawnPoint() const {
    const SceneObject* farthest = nullptr;
    float farthestDistance = 0;
    for (const SceneObject* point : _spawnPoints) {
        if (!point || IsSpawnPointOccupied(point->Position())) {
            continue;
        }
        const float distance = DistanceFromPlayer(*point);
        if (distance > farthestDistance && distance <= _activationRadius) {
            farthest = point;
            farthestDistance = distance;
        }
    }
    return farthest;
}

bool ResedentNPCManager::IsSpawnPointOccupied(Vec3 point) const {
    return std::ranges::any_of(_residentPool.Active(), [point](const NPCBase* npc) {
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
