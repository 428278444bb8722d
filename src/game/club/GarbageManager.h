#pragma once

#include "engine/math/Math.h"
#include "engine/render/Gizmos.h"
#include "engine/scene/Component.h"
#include "engine/scene/Template.h"

namespace game {

class Garbage;

/// Drops litter from a pool onto the floor around its object.
class GarbageManager : public engine::Component, public engine::GizmoSource {
public:
    // Set by the scene.
    std::vector<engine::Template<Garbage>> _garbageTemplate;
    /// Seconds.
    float _spawnInterval = 30;
    bool _spawnRandomRotation = true;
    /// Metres along the world's x and z axes.
    engine::Vec2 _spawnAreaSize{5, 5};

    void ReturnToPool(Garbage* garbage);

    void DrawGizmosSelected(engine::Gizmos& gizmos) const override;

private:
    void OnCreate() override;
    void OnStart() override;

    engine::Routine SpawnRoutine();
    void SpawnGarbage();

    std::vector<engine::Ref<Garbage>> _garbagePool;
    bool _isSpawning = true;
};

} // namespace game
