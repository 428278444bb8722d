#pragma once

#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "game/data/ITakeDamage.h"

namespace engine {
class Collider;
class NavigationAgent;
} // namespace engine

namespace game {

class GameManager;
class MoneyManager;
class QueueManager;
class RandomSkinChanger;
class Skin;
class StateBase;

/// A person in the world. Its object also carries a navigation agent, a body collider, a `RandomSkinChanger` and the
/// states. The component is enabled from `Spawn` until the person is hit or placed anew.
class NPCBase : public engine::Component, public ITakeDamage {
public:
    static constexpr float DESTROY_DURATION = 8; ///< seconds from a hit to the return to the pool

    // Set by the scene.
    bool _spawnOnStart = false;
    float _minAngularSpeed = 100; ///< degrees a second, with the path straight ahead
    float _maxAngularSpeed = 500; ///< degrees a second, with the path straight behind

    engine::Ref<engine::NavigationAgent> Agent;
    engine::Ref<game::Skin> Skin; ///< the one picked at the last spawn
    engine::Vec3 exitPos{0};      ///< where it leaves the street
    engine::Ref<game::QueueManager> QueueManager;
    engine::Ref<game::GameManager> GameManager;

    void Construct(game::QueueManager& queueManager, game::GameManager& gameManager, MoneyManager& moneyManager);

    const std::string& Name() const override;
    void TakeDamage() override;
    bool IsDead() const { return _isDead; }

    /// Stands a pooled NPC at `position`, with its agent at `agentPosition`, to wait for `Spawn`.
    void Place(engine::Vec3 position, engine::Vec3 agentPosition);
    virtual void Spawn();

    StateBase* CurrentState() const { return _currentState; }
    void ChangeState(StateBase& newState);

protected:
    virtual void InitializeStates() = 0;
    /// Hands the NPC back to its pool.
    virtual void Dead() = 0;
    virtual void Reset();

    engine::Ref<MoneyManager> _moneyManager;

private:
    void OnStart() override;
    void Update() override;
    void AnimatorHandler();
    void RotateOnMove();
    engine::Routine Death();

    engine::Ref<StateBase> _currentState;
    bool _isDead = false;
    engine::Ref<engine::Collider> _collider;
    engine::Ref<RandomSkinChanger> _randomSkinChanger;
};

} // namespace game
