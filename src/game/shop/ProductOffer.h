#pragma once

#include "game/shop/OfferBase.h"

namespace game {

class ProductData;

/// The shop's row for a box of a product.
class ProductOffer : public OfferBase {
public:
    // Set by the scene.
    /// What a customer pays for one.
    engine::Ref<engine::Label> _sellingPrice;
    engine::Ref<engine::Label> _countText;

    void SetData(OnlineShopManager& onlineShopManager, const ProductData* productData, AudioManager& audioManager);
    void Buy() override;

private:
    void Render() override;

    const ProductData* _productData = nullptr;
};

} // namespace game
