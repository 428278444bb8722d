/*
 * Runs the body and the state machine that NPCs share. Place stands a pooled NPC in the world with
 * its component off, Spawn gives it a skin and clears its last life, and ChangeState then moves it
 * from state to state while Update animates and turns it. Death shuts this down, lets the ragdoll
 * lie for DESTROY_DURATION and calls Dead, where the subclass hands the NPC back.
 */
#include "game/customers/NPCBase.h"

#include "engine/animation/Animator.h"
#include "engine/navigation/NavigationAgent.h"
#include "engine/physics/Collider.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "game/core/GameManager.h"
#include "game/core/MoneyManager.h"
#include "game/customers/QueueManager.h"
#include "game/customers/RandomSkinChanger.h"
#include "game/customers/Skin.h"
#include "game/customers/StateBase.h"

namespace game {

using namespace engine;

namespace {

/// The square of the speed below which there is no way to turn to.
constexpr float STANDING_SPEED_SQUARED = 0.001f;

} // namespace

void NPCBase::Construct(game::QueueManager& queueManager, game::GameManager& gameManager, MoneyManager& moneyManager) {
    QueueManager = queueManager;
    GameManager = gameManager;
    _moneyManager = moneyManager;
    Agent = Object().Get<NavigationAgent>();
    _collider = Object().Get<Collider>();
    _randomSkinChanger = Object().Get<RandomSkinChanger>();
    InitializeStates();
}

const std::string& NPCBase::Name() const {
    return Object().Name();
}

void NPCBase::OnStart() {
    if (_spawnOnStart) {
        Spawn();
    }
    // RotateOnMove does the turning; the agent would otherwise turn the object as well.
    Agent->UpdateRotation = false;
}

void NPCBase::Place(Vec3 position, Vec3 agentPosition) {
    SetEnabled(false);
    Agent->SetEnabled(false);
    Object().SetPosition(position);
    Agent->Warp(agentPosition);
    Object().SetActive(true);
}

void NPCBase::Spawn() {
    Skin = _randomSkinChanger->GetRandomSkin();
    SetEnabled(true);
    Agent->SetEnabled(true);
    Reset();
}

void NPCBase::Reset() {
    // Dropped without Exit: a state that ended by returning the NPC to the pool is still recorded
    // here, and ChangeState would run its Exit again, returning the newly spawned NPC.
    _currentState = nullptr;
    _isDead = false;
    _collider->SetEnabled(true);
    Skin->ToggleRagdoll(false);
}

void NPCBase::ChangeState(StateBase& newState) {
    if (_currentState) {
        _currentState->Exit();
    }
    _currentState = newState;
    newState.Enter();
}

void NPCBase::Update() {
    AnimatorHandler();
    RotateOnMove();
}

void NPCBase::AnimatorHandler() {
    Skin->Animator->SetBool("Walk", glm::length(Agent->Velocity()) > 0);
}

void NPCBase::RotateOnMove() {
    if (!Agent->HasPath()) {
        return;
    }
    const Vec3 heading = Flattened(Agent->DesiredVelocity());
    if (glm::dot(heading, heading) <= STANDING_SPEED_SQUARED) {
        return;
    }
    const float angle = AngleBetween(Object().Forward(), Flattened(Agent->SteeringTarget() - Object().Position()));
    // With the default speeds, a path 90 degrees off gives 300 degrees a second, halfway between
    // 100 and 500, so sharper turns are made faster.
    const float turnSpeed = Lerp(_minAngularSpeed, _maxAngularSpeed, angle / 180);
    Object().SetRotation(RotateTowards(Object().Rotation(), LookRotation(heading), turnSpeed * Time::Delta()));
}

void NPCBase::TakeDamage() {
    if (!_isDead) {
        StartRoutine(Death());
    }
}

Routine NPCBase::Death() {
    _collider->SetEnabled(false);
    Agent->ResetPath();
    Agent->SetEnabled(false);
    SetEnabled(false);

    // Dead before the state exits: one that would hand the NPC back must leave the body where it fell.
    _isDead = true;
    if (_currentState) {
        _currentState->Exit();
    }
    Skin->ToggleRagdoll(true);

    co_await Seconds{DESTROY_DURATION};

    // A customer is on show for a second before it is reset, and must not lie there.
    Skin->ToggleRagdoll(false);
    // NPCPool::Return ignores the dead, so the mark must be gone before Dead is called.
    _isDead = false;
    Dead();
}

} // namespace game
