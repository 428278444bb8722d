#pragma once

namespace game {

enum class QueueType {
    PC = 0,     ///< at the desk, to reserve a table
    Payment = 1 ///< at the checkout
};

} // namespace game
