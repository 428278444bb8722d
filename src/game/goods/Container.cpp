/*
 * Keeps three things in step: the product kind, the count and the list of product objects, whose
 * last entry is the first to leave. The kind decides the slots, whose number is the capacity.
 * `AddProduct` fills the next free slot, `RemoveProduct` empties the last one, and
 * `UpdateInformation` rebuilds the objects from a kind and a count that were set beforehand. An
 * emptied container forgets its kind and can take another.
 */
#include "game/goods/Container.h"

#include "engine/scene/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "game/goods/BoxController.h"
#include "game/goods/BoxCreator.h"
#include "game/goods/Product.h"
#include "game/presentation/AudioManager.h"
#include "game/presentation/MessageManager.h"
#include "game/presentation/UIInfo.h"

namespace game {

using engine::Ease;
using engine::Vec3;
namespace tween = engine::tween;

void Container::Construct(MessageManager& messageManager, engine::Injector& container, BoxController& boxController,
                          UIInfo& uiInfo, BoxCreator& boxCreator, AudioManager& audioManager) {
    _messageManager = messageManager;
    _container = &container;
    _boxController = boxController;
    _uiInfo = uiInfo;
    _boxCreator = boxCreator;
    _audioManager = audioManager;
}

void Container::AddProduct(const ProductData* product, bool /*boxClear*/) {
    if (!product) {
        engine::Log::Error("productData == null");
        return;
    }
    if (!productData) {
        // An empty container takes on the kind of its first product. This also loads the slots,
        // which the capacity check below depends on.
        SetProductData(product);
    }
    if (productData != product || productQuantity >= productMaxQuantity()) {
        return;
    }
    // The count is also the index of the next free slot: with three products in slots 0 to 2, the
    // new one goes to slot 3.
    const auto slot = static_cast<std::size_t>(productQuantity);
    CreateProductObject(_containerPositions[slot],
                        slot < _containerEulerAngles.size() ? _containerEulerAngles[slot] : Vec3(0));
    ++productQuantity;
}

void Container::RemoveProduct(engine::SceneObject* targetParent, Vec3 jumpPos, engine::Action action, float jumpPower) {
    if (!CanRemoveProduct()) {
        return;
    }
    // Taken before `pop_back`, because the object is still needed for the flight after its entry
    // has left the list.
    engine::SceneObject& product = ProductObjectList.back()->Object();
    if (engine::IsZero(jumpPos)) {
        product.Destroy();
    } else {
        TweenJumpAnimation(product, targetParent, jumpPos, std::move(action), jumpPower);
    }
    // The product leaves the list and the count at once, even while it is still flying, so the
    // slot is free for the next one.
    ProductObjectList.pop_back();
    if (--productQuantity == 0) {
        // Cleared before the event, so that listeners find the container already empty.
        productData = nullptr;
        onProductEmpty.Raise(*this);
    }
}

void Container::UpdateInformation() {
    // The count comes back as the number to build and is itself reset to 0, since `AddProduct`
    // counts up again. A saved 5 gives five calls for slots 0 to 4; without the reset they would
    // start at slot 5. Objects already in the list are not removed, so it should be empty here.
    const int quantity = SetContainerDetails();
    for (int added = 0; added < quantity; ++added) {
        AddProduct(productData, false);
    }
}

void Container::SetProductData(const ProductData* product) {
    if (!product) {
        engine::Log::Error("Product data is null.");
        return;
    }
    productData = product;
    SetPositionsAndQuantity();
}

bool Container::CanAddProduct(const ProductData* product) const {
    // Comes first, so an empty container accepts everything, even a null product.
    if (!productData) {
        return true;
    }
    if (!product) {
        // A null product means that the other side has nothing to give, so a shelf reports an
        // empty box and a box an empty shelf.
        ShowRefusal("Text_BoxIsEmpty_Key", "Text_ShelfIsEmpty_Key");
        return false;
    }
    if (product != productData) {
        _messageManager->ShowNotice("Text_ProductsDontMatch_Key");
        return false;
    }
    if (productQuantity >= productMaxQuantity()) {
        ShowRefusal("Text_ShelfIsFull_Key", "Text_BoxIsFull_Key");
        return false;
    }
    return true;
}

Product& Container::CreateProductObject(Vec3 productPosition, Vec3 localEulerAngles) {
    Product& product = InstantiateProduct();
    // Only a box places the product here; for the other types it is returned without a parent or
    // slot.
    if (type == ContainerType::Box) {
        PutInSlot(product, Object(), productPosition, localEulerAngles);
    }
    return product;
}

Product& Container::InstantiateProduct() {
    // Needs `productData`, which `AddProduct` makes sure of before it gets here.
    Product& product = _container->Instantiate(productData->ProductTemplate());
    product.productData = productData;
    ProductObjectList.emplace_back(product);
    return product;
}

void Container::PutInSlot(Product& product, engine::SceneObject& parent, Vec3 position, Vec3 euler,
                          Vec3 fallbackOffset) {
    engine::SceneObject& object = product.Object();
    // Angles and scale are read before `SetParent`, so that the template's own values apply under
    // the new parent whatever parenting does to them.
    const Vec3 templateEuler = object.LocalEuler();
    const Vec3 templateScale = object.LocalScale();
    object.SetParent(&parent);
    object.SetLocalEuler(engine::IsZero(euler) ? templateEuler + fallbackOffset : euler);
    object.SetLocalPosition(position);
    object.SetLocalScale(templateScale);
}

int Container::SetContainerDetails() {
    if (!productData) {
        return 0;
    }
    SetPositionsAndQuantity();
    if (productQuantity == 0) {
        // A box that has a kind but no count is a new one and starts full, while shelves and trays
        // start empty. That is why a saved box with no products must not be loaded.
        return type == ContainerType::Box ? productMaxQuantity() : 0;
    }
    return std::exchange(productQuantity, 0);
}

void Container::SetPositionsAndQuantity() {
    // The spans own nothing, so the product's slot data must outlive their use. They keep the old
    // kind's slots after the container is emptied, until a new kind is set.
    _containerPositions = productData->Positions(type);
    _containerEulerAngles = productData->EulerAngles(type);
}

void Container::ShowRefusal(const char* shelfKey, const char* boxKey) const {
    // A tray refuses without telling the player.
    if (type != ContainerType::Tray) {
        _messageManager->ShowNotice(type == ContainerType::Shelf ? shelfKey : boxKey);
    }
}

void Container::TweenJumpAnimation(engine::SceneObject& product, engine::SceneObject* targetParent, Vec3 jumpPos,
                                   engine::Action action, float jumpPower) {
    product.SetParent(targetParent);
    product.SetLocalScale(Vec3(0));
    product.SetEuler({0, -180, 0});
    const Vec3 turned = product.Euler() + engine::UP * 180.0f;
    // The joined tweens start together with the jump. Growing ends after 0.35 s and turning after
    // 0.25 s, so the jump's 0.5 s decides when the product is destroyed and `action` runs.
    engine::Sequence(product)
        .Append(tween::JumpLocal(product, jumpPos, jumpPower, 0.5f).SetEase(Ease::InOutQuad))
        .Join(tween::Scale(product, Vec3(1), 0.35f))
        .Join(tween::RotateLocal(product, turned, 0.25f, tween::Turn::Beyond360).SetEase(Ease::Linear))
        .OnComplete([&product, action = std::move(action)] {
            product.Destroy();
            // The action is optional, and calling an empty one would fail.
            if (action) {
                action();
            }
        });
}

} // namespace game
