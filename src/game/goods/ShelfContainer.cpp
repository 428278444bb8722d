/*
 * Moves products one at a time between the player's hand and a shelf. Interact picks the
 * direction: empty hands take a product on a new tray, while a usable box or tray gives one up. A
 * sent product counts in _tweenProductQuantity at once, but is added to the shelf only when its
 * flight ends and OnReadyAddProduct runs, so free slots and the saved quantity go by the first
 * count. OnRay sets the outline and the hold timing that HoldTime and IsSingleInteract report.
 */
#include "game/goods/ShelfContainer.h"

#include "engine/render/Outline.h"
#include "engine/scene/SceneObject.h"
#include "game/goods/BoxContainer.h"
#include "game/goods/BoxController.h"
#include "game/goods/BoxCreator.h"
#include "game/goods/BoxProducts.h"
#include "game/goods/Tray.h"
#include "game/goods/TrayContainer.h"
#include "game/presentation/AnalyticsEventLogger.h"
#include "game/presentation/AudioManager.h"
#include "game/presentation/MessageManager.h"
#include "game/presentation/UIInfo.h"
#include "game/presentation/VibrationController.h"

namespace game {

namespace {

constexpr float JUMP_POWER = 0.2f;
/// Seconds between two products while the button is held.
constexpr float STOCKING_INTERVAL = 0.2f;

} // namespace

void ShelfContainer::OnCreate() {
    _outline = Object().FindAbove<engine::Outline>();
    ResetPlacementCounter();
}

// The base class changes the stock first, so listeners see the shelf as it is afterwards.
void ShelfContainer::AddProduct(const ProductData* product, bool boxClear) {
    Container::AddProduct(product, boxClear);
    onAddProduct.Raise(product, boxClear);
}

void ShelfContainer::RemoveProduct(engine::SceneObject* targetParent, engine::Vec3 jumpPos, engine::Action action,
                                   float jumpPower) {
    Container::RemoveProduct(targetParent, jumpPos, std::move(action), jumpPower);
    onRemoveProduct.Raise(productData);
}

Product& ShelfContainer::CreateProductObject(engine::Vec3 productPosition, engine::Vec3 localEulerAngles) {
    Product& product = InstantiateProduct();
    if (type == ContainerType::Shelf) {
        PutInSlot(product, *_productsParent, productPosition, localEulerAngles, Object().LocalEuler());
    }
    return product;
}

void ShelfContainer::OnRay(bool isRay) {
    const BoxController& hand = *_boxController;
    const bool canTake = !hand.HasBox() && CanRemoveProduct();
    if (!canTake && !hand.CanPlace()) {
        _outline->SetEnabled(false);
        return;
    }
    // The outline and the hold timing keep their earlier values here.
    if (hand.IsPcComponentBox()) {
        return;
    }
    _outline->SetEnabled(isRay);
    if (canTake) {
        _uiInfo->FollowRay(isRay, productData->ProductName(), productData->ProductSprite());
    }
    // Only a product box repeats while the button is held; taking a product and placing from a
    // tray happen once per press.
    _isSingleInteract = !hand.IsProductBox();
    _holdTime = _isSingleInteract ? 0 : STOCKING_INTERVAL;
}

void ShelfContainer::Interact() {
    if (!_boxController->HasBox()) {
        TakeProduct();
    } else if (_boxController->HasUsableBox() && PlaceProduct()) {
        _audioManager->PlaySfx(_productPlaceSfx, -0.2f);
        VibrationController::CallVibration("ShelfContainer", engine::HapticPreset::Selection);
    }
}

// False comes back only from PlaceFromBox, when the shelf has no free slot. Refusals that show a
// notice still return true and so get the sound and the pulse.
bool ShelfContainer::PlaceProduct() {
    if (!_boxController->CanPlace()) {
        _messageManager->ShowNotice("Text_BoxIsClose_Key");
    } else if (auto* box = dynamic_cast<BoxProducts*>(_boxController->Box())) {
        return PlaceFromBox(*box);
    } else if (auto* tray = dynamic_cast<Tray*>(_boxController->Box())) {
        PlaceFromTray(*tray);
    }
    return true;
}

bool ShelfContainer::PlaceFromBox(BoxProducts& box) {
    if (!AcceptsFrom(*box.Contanier, box.ProductData)) {
        return true;
    }
    if (!HasFreeSlot(*box.ProductData)) {
        return false;
    }
    SendProduct(*box.Contanier);
    AnalyticsEventLogger::LogOnce("place_snack");
    return true;
}

void ShelfContainer::PlaceFromTray(Tray& tray) {
    if (!AcceptsFrom(*tray.Contanier, tray.ProductData)) {
        return;
    }
    if (!HasFreeSlot(*tray.ProductData)) {
        _messageManager->ShowNotice("Text_ShelfIsFull_Key");
        return;
    }
    SendProduct(*tray.Contanier);
    _boxController->Place();
}

bool ShelfContainer::AcceptsFrom(const Container& source, const ProductData* product) const {
    if (!CanAddProduct(product)) {
        return false;
    }
    // While the first product is still flying, the shelf may have no productData yet. Comparing
    // with the kind in flight keeps a second kind from being sent after it.
    if (_placeProduct && _placeProduct != product) {
        _messageManager->ShowNotice("Text_ProductsDontMatch_Key");
        return false;
    }
    if (!source.CanRemoveProduct()) {
        _messageManager->ShowNotice("Text_BoxIsEmpty_Key");
        return false;
    }
    return true;
}

// Products in flight take up room too: with a capacity of 6, five standing and one flying leave no
// slot.
bool ShelfContainer::HasFreeSlot(const ProductData& product) const {
    return _tweenProductQuantity < product.Capacity(ContainerType::Shelf);
}

void ShelfContainer::SendProduct(Container& source) {
    // Counted first: whoever hears that the source has run empty finds the product already on the shelf's books.
    _placeProduct = source.productData;
    // The old count is the slot index: with 3 products counted, the new one goes to slot 3 and the
    // count becomes 4.
    const engine::Vec3 slot = _placeProduct->Positions(ContainerType::Shelf)[_tweenProductQuantity++];
    source.RemoveProduct(
        _productsParent, slot, [this] { OnReadyAddProduct(); }, JUMP_POWER);
}

void ShelfContainer::OnReadyAddProduct() {
    AddProduct(_placeProduct, false);
    // Each landing hands _placeProduct to AddProduct, so it is kept until the last one is down.
    // With 4 counted and 3 landed it stays set.
    if (productQuantity == _tweenProductQuantity) {
        _placeProduct = nullptr;
    }
}

// The tray is filled and put in the hand before the shelf gives up its product, because
// productData may be none after the removal. Listeners of onRemoveProduct run before the placement
// count drops, those of OnTakeProduct after it.
void ShelfContainer::TakeProduct() {
    if (!CanRemoveProduct()) {
        return;
    }
    OnRay(false);
    Tray& tray = _boxCreator->CreateTray(productData, Object());
    tray.Contanier->AddProduct(productData, false);
    tray.Open(BoxController::OPEN_DURATION);
    _boxController->TakeObj(tray, true);
    RemoveProduct(nullptr, engine::Vec3(0), {}, JUMP_POWER);
    --_tweenProductQuantity;
    OnTakeProduct.Raise(productData);
}

} // namespace game
