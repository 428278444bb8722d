/*
 * Maps customers to places by their index in an arrival-ordered list. Entering or leaving changes
 * the list and then calls the stored action of each customer who has a slot.
 */
#include "game/customers/QueueManager.h"

#include <stdexcept>

namespace game {

bool QueueManager::AvailableSlots(QueueType type) const {
    return _npcQueues.at(type).size() < _queueSlots.at(type)->size();
}

void QueueManager::EnterQueue(CustomerNPC& npc, QueueType type, SlotAction action) {
    // A failed emplace inserts nothing, so the queue is unchanged when this throws.
    if (!_actions.emplace(&npc, std::move(action)).second) {
        throw std::invalid_argument("The customer is in a queue already.");
    }
    AddNPC(npc, type);
    UpdateQueue(type);
}

void QueueManager::LeaveQueue(CustomerNPC& customer, QueueType type) {
    _actions.erase(&customer);
    RemoveNPC(customer, type);
    UpdateQueue(type);
}

void QueueManager::AddNPC(CustomerNPC& npc, QueueType type) {
    _npcQueues.at(type).push_back(&npc);
}

void QueueManager::RemoveNPC(CustomerNPC& npc, QueueType type) {
    std::erase(_npcQueues.at(type), &npc);
}

void QueueManager::UpdateQueue(QueueType type) {
    const auto& queue = _npcQueues.at(type);
    const Slots& slots = *_queueSlots.at(type);
    // With four slots and five customers, the fifth is told nothing until someone ahead leaves.
    // Customers added without an action still take up a place.
    for (std::size_t place = 0; place < queue.size() && place < slots.size(); ++place) {
        if (const auto action = _actions.find(queue[place]); action != _actions.end()) {
            action->second(*slots[place]);
        }
    }
}

} // namespace game
