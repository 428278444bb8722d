#pragma once

#include "game/customers/NPCPool.h"

namespace game {

class PlayerController;
class ResidentNPC;

/// Keeps the street around the player peopled.
class ResedentNPCManager : public engine::Component {
public:
    // Set by the scene.
    int _maxSpawnCount = 5;
    float _activationRadius = 50; ///< metres around the player
    float _checkInterval = 1;     ///< seconds
    engine::Template<ResidentNPC> _residentTemplate;
    std::vector<engine::Ref<engine::SceneObject>> _spawnPoints;

    void Construct(engine::Injector& container, PlayerController& playerController);

    void ReturnNPCToPool(NPCBase* npc);
    const std::vector<engine::Ref<engine::SceneObject>>& SpawnPoints() const { return _spawnPoints; }
    /// Spawns the NPC a second later.
    engine::Routine WaitInitialization(engine::Ref<NPCBase> npc);

private:
    void OnStart() override;
    engine::Routine CheckVisibleRoutine();
    void ReturnDistantNPCs();
    void UpdateAvailableSpawnPoints();
    /// At the available point that is farthest from the player.
    void SpawnNpc();
    bool IsSpawnPointOccupied(engine::Vec3 point) const;
    float DistanceFromPlayer(const engine::SceneObject& object) const;

    engine::Ref<engine::SceneObject> _playerTransform;
    NPCPool _residentPool;
    std::vector<engine::Ref<engine::SceneObject>> _availableSpawnPoints; ///< free, and near the player
};

} // namespace game
