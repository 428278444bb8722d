#pragma once

#include "engine/scene/Component.h"

#include <string>

namespace engine {
class Label;
}

namespace game {

/// One line of the card terminal's receipt.
class PaymentItem : public engine::Component {
public:
    // Set by the scene.
    engine::Ref<engine::Label> _nameText;
    engine::Ref<engine::Label> _unitText;
    engine::Ref<engine::Label> _priceText;
    engine::Ref<engine::Label> _priceTotalText;

    void Init(const std::string& name, const std::string& unit, const std::string& price,
              const std::string& totalPrice);
};

} // namespace game
