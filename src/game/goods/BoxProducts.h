#pragma once

#include "game/goods/BoxBase.h"

namespace game {

class BoxContainer;
class ProductData;

/// A delivery box of drinks or snacks.
class BoxProducts : public BoxBase {
public:
    // Set by the scene.
    engine::Ref<BoxContainer> Contanier;

    /// The product that the box was made for; it stays when the box is empty.
    const game::ProductData* ProductData = nullptr;

    void SetProductData(const game::ProductData* product);

    void CreateBoxChild() override;
    void Open(float openDuration) override;
    void Close(float closeDuration) override;
    void OnRay(bool isRay) override;
    std::string_view NameType() const override { return "BoxProducts"; }
};

} // namespace game
