#pragma once

#include "engine/audio/AudioClip.h"
#include "game/data/IInteractable.h"
#include "game/goods/Container.h"

namespace engine {
class Outline;
} // namespace engine

namespace game {

class BoxProducts;
class Tray;

/// A shelf: stocked from an open box or a tray, and handing out one product on a tray to empty hands.
/// Its object carries a collider; the outline is on it or above it.
class ShelfContainer : public Container, public IInteractable {
public:
    // Set by the scene.
    engine::AudioClip _productPlaceSfx;
    /// The slot positions are local to it.
    engine::Ref<engine::SceneObject> _productsParent;

    engine::Event<const ProductData*, bool> onAddProduct;
    // These two carry the shelf's product after the removal: none once it is empty.
    engine::Event<const ProductData*> onRemoveProduct;
    engine::Event<const ProductData*> OnTakeProduct;

    ShelfContainer() : Container(ContainerType::Shelf) {}

    void AddProduct(const ProductData* product, bool boxClear) override;
    void RemoveProduct(engine::SceneObject* targetParent, engine::Vec3 jumpPos, engine::Action action,
                       float jumpPower) override;

    void Interact() override;
    void OnRay(bool isRay) override;
    float HoldTime() const override { return _holdTime; }
    bool IsSingleInteract() const override { return _isSingleInteract; }
    bool CanInteract() const override { return true; }
    std::string_view NameType() const override { return "ShelfContainer"; }

    /// What stands on the shelf or is flying to it; none when there is neither.
    const ProductData* StockedProduct() const { return productData ? productData : _placeProduct; }
    int StockedQuantity() const { return _tweenProductQuantity; }
    /// For when the shelf has been filled from outside, with nothing in flight.
    void ResetPlacementCounter() { _tweenProductQuantity = productQuantity; }

private:
    void OnCreate() override;
    Product& CreateProductObject(engine::Vec3 productPosition, engine::Vec3 localEulerAngles) override;

    /// Returns whether the attempt is answered with a sound and a pulse.
    bool PlaceProduct();
    bool PlaceFromBox(BoxProducts& box);
    void PlaceFromTray(Tray& tray);
    /// Tells the player why not.
    bool AcceptsFrom(const Container& source, const ProductData* product) const;
    bool HasFreeSlot(const ProductData& product) const;
    void SendProduct(Container& source);
    void OnReadyAddProduct();
    void TakeProduct();

    engine::Ref<engine::Outline> _outline;
    /// The kind of the products in flight.
    const ProductData* _placeProduct = nullptr;
    /// Products on the shelf and flying to it.
    int _tweenProductQuantity = 0;
    float _holdTime = 0;
    bool _isSingleInteract = true;
};

} // namespace game
