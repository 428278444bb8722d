/*
 * Spawns the customer that shares this object and gives it its game time and table before
 * switching it to the playing state, which thus starts with both set.
 */
#include "game/tutorial/ReservedVisit.h"

#include "engine/scene/SceneObject.h"
#include "game/customers/CustomerNPC.h"
#include "game/customers/PlayGameState.h"

namespace game {

void ReservedVisit::OnStart() {
    CustomerNPC& customer = Object().Get<CustomerNPC>();
    customer.Spawn();
    customer.GameTimeInMinutes = _gameTimeInMinutes;
    customer.OccupiedTable(*_table);
    customer.ChangeState(customer.PlayGameState());
}

} // namespace game
