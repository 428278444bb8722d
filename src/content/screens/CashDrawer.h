#pragma once

#include "content/screens/Widget.h"

namespace game {
class CashPaymentPanel;
}

namespace content {

/// The till on the right, and on the left the dish that the change is counted into.
game::CashPaymentPanel& AddCashDrawer(Widget panel);

} // namespace content
