#include "game/goods/BoxProducts.h"

#include "game/goods/BoxContainer.h"
#include "game/goods/BoxController.h"
#include "game/presentation/LocalizationManager.h"

namespace game {

void BoxProducts::SetProductData(const game::ProductData* product) {
    ProductData = product;
    Contanier->productData = product;
    // The products are built before the box's first frame; a save that comes sooner must count them already.
    Contanier->productQuantity = product->Capacity(ContainerType::Box);
}

void BoxProducts::CreateBoxChild() {
    ProductData = Contanier->productData;
}

void BoxProducts::Open(float /*openDuration*/) {
    _isOpen = true;
    Contanier->Open();
    OnBoxOpen.Raise(*this);
}

void BoxProducts::Close(float /*closeDuration*/) {
    _isOpen = false;
    Contanier->Close();
}

void BoxProducts::OnRay(bool isRay) {
    if (isRay && _boxController->HasBox()) {
        return;
    }
    if (const game::ProductData* product = Contanier->productData) {
        Highlight(isRay, product->ProductName(), product->ProductSprite());
    } else {
        Highlight(isRay, LocalizationManager::GetTranslate("Text_Empty_Key"), {});
    }
}

} // namespace game
