#pragma once

#include "engine/scene/Component.h"
#include "game/data/ProductData.h"

namespace game {

class AudioManager;
class BoxController;
class BoxCreator;
class MessageManager;
class UIInfo;

/// Holds one kind of product in numbered slots: the inside of a box, a shelf or a tray.
class Container : public engine::Component {
public:
    /// The product objects, in slot order.
    std::vector<engine::Ref<Product>> ProductObjectList;

    // Set by the scene. Each kind of container starts with its own type.
    /// None while the container is empty.
    const ProductData* productData = nullptr;
    int productQuantity = 0;
    ContainerType type;

    bool isOpen = false;
    /// Raised when the last product leaves.
    engine::Event<Container&> onProductEmpty;

    virtual void Construct(MessageManager& messageManager, engine::Injector& container, BoxController& boxController,
                           UIInfo& uiInfo, BoxCreator& boxCreator, AudioManager& audioManager);

    /// Silently does nothing for another kind or when full.
    virtual void AddProduct(const ProductData* product, bool boxClear);
    /// Flies the last product to `jumpPos` under `targetParent`, where it vanishes and `action` runs. With a zero
    /// `jumpPos` it vanishes at once and `action` does not run.
    virtual void RemoveProduct(engine::SceneObject* targetParent, engine::Vec3 jumpPos, engine::Action action,
                               float jumpPower);

    /// Builds the product objects for `productData` and `productQuantity`.
    void UpdateInformation();
    void SetProductData(const ProductData* product);
    /// Tells the player why not.
    bool CanAddProduct(const ProductData* product) const;
    bool CanRemoveProduct() const { return !ProductObjectList.empty(); }
    int productMaxQuantity() const { return static_cast<int>(_containerPositions.size()); }

protected:
    explicit Container(ContainerType kind) : type(kind) {}

    virtual Product& CreateProductObject(engine::Vec3 productPosition, engine::Vec3 localEulerAngles);

    /// A new product at the end of the list, not yet in its slot.
    Product& InstantiateProduct();
    /// For a zero `euler` the product keeps its template's angles, with `fallbackOffset` added.
    static void PutInSlot(Product& product, engine::SceneObject& parent, engine::Vec3 position, engine::Vec3 euler,
                          engine::Vec3 fallbackOffset = engine::Vec3(0));

    engine::Ref<MessageManager> _messageManager;
    engine::Ref<BoxController> _boxController;
    engine::Ref<UIInfo> _uiInfo;
    engine::Ref<BoxCreator> _boxCreator;
    engine::Ref<AudioManager> _audioManager;

private:
    /// Returns how many products are to be built.
    int SetContainerDetails();
    void SetPositionsAndQuantity();
    void ShowRefusal(const char* shelfKey, const char* boxKey) const;
    static void TweenJumpAnimation(engine::SceneObject& product, engine::SceneObject* targetParent,
                                   engine::Vec3 jumpPos, engine::Action action, float jumpPower);

    engine::Injector* _container = nullptr;
    std::span<const engine::Vec3> _containerPositions;
    std::span<const engine::Vec3> _containerEulerAngles;
};

} // namespace game
