#pragma once

namespace game {
class CashPaymentPanel;
}

namespace content {

/// Gives the till its notes and coins, and a dish for them that hangs in front of the camera and slides with the till.
void AddChangeDish(game::CashPaymentPanel& till);

} // namespace content
