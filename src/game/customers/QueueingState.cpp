/*
 * Moves a customer along a queue: the queue manager calls back with a slot, the agent walks there,
 * and the derived state polls TryArrive. Leaving the queue clears the slot and lets the others
 * move up.
 */
#include "game/customers/QueueingState.h"

#include "engine/navigation/NavigationAgent.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "game/customers/CustomerNPC.h"
#include "game/customers/QueueManager.h"
#include "game/customers/QueueSlot.h"
#include "game/goods/BoxController.h"

namespace game {

using namespace engine;

namespace {

constexpr float ARRIVAL_DISTANCE = 0.1f; ///< metres
constexpr float TURN_DURATION = 0.3f;    ///< seconds

} // namespace

void QueueingState::JoinQueue() {
    _customer->QueueManager->EnterQueue(*_customer, _queue, [this](QueueSlot& slot) { MoveToQueueSlot(slot); });
}

void QueueingState::Exit() {
    StateBase::Exit();
    _customer->SetWaitingForPlayer(false);
    _customer->QueueManager->LeaveQueue(*_customer, _queue);
    // A service place kept from this visit would make MoveToQueueSlot ignore the next one.
    _currentSlot = nullptr;
}

void QueueingState::OnRay(bool isRay) {
    if (CanBeServed()) {
        _customer->ShowPointedAt(isRay);
    }
}

void QueueingState::MoveToQueueSlot(QueueSlot& slot) {
    // The head is told its place after every change behind it, and must not arrive a second time.
    if (HoldsServicePlace()) {
        return;
    }
    // The slot is recorded when the walk starts, so HoldsServicePlace can be true before arrival.
    _currentSlot = slot;
    _customer->Agent->SetDestination(slot.Object().Position());
}

bool QueueingState::TryArrive() {
    NavigationAgent& agent = *_customer->Agent;
    if (!agent.HasPath() || agent.RemainingDistance() > ARRIVAL_DISTANCE) {
        return false;
    }
    // Dropping the path makes the next call return false until a new destination is set.
    agent.ResetPath();
    LookToTarget();
    return true;
}

void QueueingState::LookToTarget() {
    // Only the yaw is used, so a look point above or below does not tilt the customer.
    const float yaw = ToEuler(LookRotation(_currentSlot->LookPoint() - Object().Position())).y;
    // Earlier tweens are finished first, so that they do not compete with this turn.
    tween::CompleteAll(Object());
    tween::Rotate(Object(), {0, yaw, 0}, TURN_DURATION);
}

bool QueueingState::HoldsServicePlace() const {
    return _currentSlot && _currentSlot->IsFirstQueue();
}

bool QueueingState::CanBeServed() const {
    return _customer->CanInteract() && !_boxController->HasBox();
}

} // namespace game
