/*
 * Shows a product's box in a shop row and buys it through the shop manager, both from the pointer
 * that SetData stores, so SetData has to run before Render or Buy.
 */
#include "game/shop/ProductOffer.h"

#include "engine/device/Culture.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/shop/OnlineShopManager.h"

namespace game {

using engine::Culture;

void ProductOffer::SetData(OnlineShopManager& onlineShopManager, const ProductData* productData,
                           AudioManager& audioManager) {
    _productData = productData;
    Initialize(onlineShopManager, audioManager, productData->name);
}

void ProductOffer::Buy() {
    _onlineShopManager->BuyProduct(_productData);
}

void ProductOffer::Render() {
    const ProductData& product = *_productData;
    _iconImage->SetSprite(product.ProductSprite());
    _typeImage->SetSprite(product.ProductIconType());
    _nameText->SetText(product.ProductName());
    // This price covers the whole box, the next one a single item, and the count below tells how
    // many the box holds.
    _priceText->SetText("$" + Culture::General(product.BoxPrice()));
    _sellingPrice->SetText("$" + Culture::General(product.GetSellingPrice()));
    _countText->SetText(std::to_string(product.Capacity(ContainerType::Box)));
    _descriptionText->SetText(product.DescriptionInfo());
}

} // namespace game
