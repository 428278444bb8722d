#pragma once

#include "engine/scene/Component.h"

namespace game {

/// Marks the card and the banknote in a skin's hand.
class PaymentInstrument : public engine::Component {};

} // namespace game
