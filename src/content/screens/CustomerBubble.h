#pragma once

namespace game {
class CustomerNPC;
}

namespace content {

/// Floats the bar and the request bubble over a customer, from `height` metres up, and gives the reservation state
/// its icons.
void AddCustomerBubble(game::CustomerNPC& customer, float height);

} // namespace content
