#pragma once

#include "engine/scene/Component.h"

namespace game {

/// Marks the object that the payment components hang under.
class PaymentManager : public engine::Component {};

} // namespace game
