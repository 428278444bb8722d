/*
 * Sets up the two queues, the customer spawner and the pedestrian spawner, each on an object of
 * its own. Positions come from the layout; they become child objects, and the managers hold
 * references to those. The spawners are given builder functions and not finished people, so nobody
 * is created here.
 */
#include "content/world/Crowds.h"

#include "content/templates/People.h"
#include "content/world/Layout.h"
#include "engine/scene/Scene.h"
#include "game/customers/CustomerNPC.h"
#include "game/customers/CustomerNPCManager.h"
#include "game/customers/QueueManager.h"
#include "game/customers/QueueSlot.h"
#include "game/customers/ResedentNPCManager.h"
#include "game/customers/ResidentNPC.h"

#include <span>

namespace content {
namespace {

using engine::SceneObject;

// Keeps the order of the poses, so index 0 is the place at the counter. Names count from 1 because
// the size is read before the slot is added: the desk queue gets "Desk place 1" to "Desk place 4".
std::vector<engine::Ref<game::QueueSlot>> AddQueue(SceneObject& queues, std::string_view name,
                                                   std::span<const layout::Pose> places) {
    std::vector<engine::Ref<game::QueueSlot>> slots;
    for (const layout::Pose& place : places) {
        auto& slot =
            queues.AddChild(fmt::format("{} {}", name, slots.size() + 1), place.position).Add<game::QueueSlot>();
        // A direction and not a point: a yaw of -90 gives about {-1, 0, 0}, which looks towards
        // the counter.
        slot._lookTargetVector = place.Forward();
        // True just for the first slot, while the list is still empty. That goes for the desk
        // queue as well as for the checkout queue.
        slot._isPayQueue = slots.empty();
        slots.emplace_back(slot);
    }
    return slots;
}

void AddQueues(SceneObject& queues) {
    auto& manager = queues.Add<game::QueueManager>();
    manager._pcQueueSlots = AddQueue(queues, "Desk place", layout::DESK_QUEUE);
    manager._paymentQueueSlots = AddQueue(queues, "Checkout place", layout::CHECKOUT_QUEUE);
}

game::WayPoint AddWayPoint(SceneObject& parent, const layout::Route& route) {
    return {parent.AddChild("Route start", route.start), parent.AddChild("Route end", route.end)};
}

void AddCustomers(SceneObject& customers) {
    auto& manager = customers.Add<game::CustomerNPCManager>();
    manager._customerTemplate = BuildCustomer;
    // Kept apart from the general routes, although the layout gives it the same ends as the first
    // of them. That route therefore has two pairs of objects at equal positions.
    manager._firstCustomerWayPoint = AddWayPoint(customers, layout::FIRST_CUSTOMER_ROUTE);
    for (const layout::Route& route : layout::CUSTOMER_ROUTES) {
        manager._customerWayPoints.push_back(AddWayPoint(customers, route));
    }
}

void AddPedestrians(SceneObject& pedestrians) {
    auto& manager = pedestrians.Add<game::ResedentNPCManager>();
    manager._residentTemplate = BuildPedestrian;
    for (const engine::Vec3 point : layout::STREET_POINTS) {
        manager._spawnPoints.emplace_back(pedestrians.AddChild("Street point", point));
    }
}

} // namespace

void AddCrowds(engine::Scene& scene) {
    AddQueues(scene.AddObject("Queues"));
    AddCustomers(scene.AddObject("Customers"));
    AddPedestrians(scene.AddObject("Pedestrians"));
}

} // namespace content
