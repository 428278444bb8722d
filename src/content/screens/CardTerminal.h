#pragma once

#include "content/screens/Widget.h"

namespace game {
class CardPaymaentPanel;
}

namespace content {

/// The receipt on the left and the terminal on the right, with the customer in view between them.
game::CardPaymaentPanel& AddCardTerminal(Widget panel);

} // namespace content
