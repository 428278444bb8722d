/*
 * Fills the four labels of a receipt line with text that the caller has already formatted.
 */
#include "game/payment/PaymentItem.h"

#include "engine/ui/Label.h"

namespace game {

void PaymentItem::Init(const std::string& name, const std::string& unit, const std::string& price,
                       const std::string& totalPrice) {
    _nameText->SetText(name);
    _unitText->SetText(unit);
    _priceText->SetText(price);
    _priceTotalText->SetText(totalPrice);
}

} // namespace game
