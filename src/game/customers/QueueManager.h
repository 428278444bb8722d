#pragma once

#include "engine/scene/Component.h"
#include "game/customers/QueueType.h"

#include <map>

namespace game {

class CustomerNPC;
class QueueSlot;

/// Keeps the two queues in order of arrival, and tells everyone their place whenever a queue changes.
class QueueManager : public engine::Component {
public:
    using Slots = std::vector<engine::Ref<QueueSlot>>;
    using SlotAction = std::function<void(QueueSlot&)>;

    // Set by the scene; the first place is the one at the counter.
    Slots _pcQueueSlots;
    Slots _paymentQueueSlots;

    bool AvailableSlots(QueueType type) const;
    /// `action` may run before this returns. Throws `std::invalid_argument` for a customer who is queueing already.
    void EnterQueue(CustomerNPC& npc, QueueType type, SlotAction action);
    void LeaveQueue(CustomerNPC& customer, QueueType type);

    /// These two change the queue without telling anyone.
    void AddNPC(CustomerNPC& npc, QueueType type);
    void RemoveNPC(CustomerNPC& npc, QueueType type);

private:
    void UpdateQueue(QueueType type);

    std::map<QueueType, std::vector<const CustomerNPC*>> _npcQueues{{QueueType::PC, {}}, {QueueType::Payment, {}}};
    std::map<QueueType, const Slots*> _queueSlots{{QueueType::PC, &_pcQueueSlots},
                                                  {QueueType::Payment, &_paymentQueueSlots}};
    std::map<const CustomerNPC*, SlotAction> _actions;
};

} // namespace game
