#pragma once

#include "game/customers/CustomerState.h"
#include "game/customers/QueueType.h"

namespace game {

class BoxController;
class QueueSlot;

/// A state spent in a queue: moving up place by place, and waiting at the head for a player with empty hands.
class QueueingState : public CustomerState {
public:
    void Exit() override;
    void OnRay(bool isRay) override;

protected:
    explicit QueueingState(QueueType queue) : _queue(queue) {}

    void JoinQueue();
    /// True once for every arrival at a place, where the customer then turns to face its look point.
    bool TryArrive();
    bool HoldsServicePlace() const;
    bool CanBeServed() const;

    engine::Ref<BoxController> _boxController;

private:
    void MoveToQueueSlot(QueueSlot& slot);
    void LookToTarget();

    QueueType _queue;
    engine::Ref<QueueSlot> _currentSlot;
};

} // namespace game
