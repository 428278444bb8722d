#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"
#include "game/data/PCComponentConfig.h"
#include "game/data/ProductData.h"

#include <map>
#include <set>

namespace engine {
class Image;
class ScrollView;
} // namespace engine

namespace game {

class AudioManager;
class BoxBase;
class BoxCreator;
class HUD;
class InstructorUI;
class InteractController;
class MessageManager;
class MoneyManager;
class OnlineShopView;
class PcComponentOffer;
class PlayerController;
class ProductOffer;
class ProductsManager;

/// The shop's tab for one type of component.
struct ShopCategoryPcConfig {
    game::ComponentType ComponentType = game::ComponentType::Monitor;
    /// The rows are made under it.
    engine::Ref<engine::SceneObject> ContentParent;
    engine::Ref<engine::ScrollView> ScrollRect;
};

/// The shop's tab for one type of product.
struct ShopCategoryProductConfig {
    ProductData::ProductType ProductType = ProductData::ProductType::Drink;
    engine::Ref<engine::SceneObject> ContentParent;
    engine::Ref<engine::ScrollView> ScrollRect;
};

/// The online shop: lists the catalogue, takes the money and delivers each purchase as a box on a free spot.
class OnlineShopManager : public engine::Component {
public:
    using Spots = std::vector<engine::Ref<engine::SceneObject>>;
    using PcOffers = std::vector<std::pair<engine::Ref<PcComponentOffer>, const PCComponentConfig*>>;
    using ProductOffers = std::vector<std::pair<engine::Ref<ProductOffer>, const ProductData*>>;

    static inline engine::Event<> OnEnterOnlineShop;
    static inline engine::Event<> OnExitOnlineShop;
    // These two are raised once the box stands on its spot.
    static inline engine::Event<const PCComponentConfig*> OnBuyPcComponent;
    static inline engine::Event<const ProductData*> OnBuyProduct;

    // Set by the scene.
    /// The player's pose at the admin computer.
    engine::Ref<engine::SceneObject> _enterPos;
    engine::Ref<engine::SceneObject> _exitPos;
    std::vector<const PCComponentConfig*> _allPcConfigs;
    engine::Template<PcComponentOffer> _pcComponentOfferTemplate;
    engine::Template<ProductOffer> _productOfferTemplate;
    // The delivery spots, in order of preference.
    Spots _boxPcComponentSpawnPosition;
    Spots _boxProductSpawnPosition;
    ShopCategoryPcConfig _caseCategory;
    ShopCategoryPcConfig _monitorCategory;
    ShopCategoryPcConfig _keyboardCategory;
    ShopCategoryPcConfig _mouseCategory;
    ShopCategoryPcConfig _chairCategory;
    ShopCategoryProductConfig _drinksCategory;
    ShopCategoryProductConfig _snacksCategory;
    engine::AudioClip _openShop;
    engine::AudioClip _closeShop;

    /// Throws `std::invalid_argument`, naming the parameter, for the first that is missing.
    void Construct(PlayerController* playerController, OnlineShopView* onlineShopView,
                   InteractController* interactController, MoneyManager* moneyManager, HUD* hud, BoxCreator* boxCreator,
                   MessageManager* messageManager, ProductsManager* productsManager, InstructorUI* instructorUI,
                   AudioManager* audioManager);

    const ShopCategoryPcConfig& caseCategory() const { return _caseCategory; }
    const ShopCategoryPcConfig& monitorCategory() const { return _monitorCategory; }
    const ShopCategoryPcConfig& keyboardCategory() const { return _keyboardCategory; }
    const ShopCategoryPcConfig& mouseCategory() const { return _mouseCategory; }
    const ShopCategoryPcConfig& chairCategory() const { return _chairCategory; }
    const ShopCategoryProductConfig& drinksCategory() const { return _drinksCategory; }
    const ShopCategoryProductConfig& snacksCategory() const { return _snacksCategory; }
    // Each row with what it sells, in the order they were made.
    const PcOffers& PcOfferCategories() const { return _pcOffers; }
    const ProductOffers& ProductOfferCategories() const { return _productOffers; }

    void EnterOnlineShop();
    void LeaveOnlineShop();
    void BuyPcComponent(const PCComponentConfig* config);
    void BuyProduct(const ProductData* product);

    /// The boxes bought since the scene started that nobody has taken yet.
    std::vector<BoxBase*> GetOccupiedBoxes() const;
    /// Of the type's top row; none when that model has more than `stars`.
    engine::Image* GetPcOfferBuyButtonImage(ComponentType componentType, int stars) const;
    engine::Image* GetProductOfferBuyButtonImage(const ProductData* productData) const;

private:
    using SpotSet = std::set<const engine::SceneObject*>;

    struct Delivery {
        engine::Ref<BoxBase> box;
        const engine::SceneObject* spot;
    };

    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

    void InitializeCategories();
    void SetPcConfigData();
    void SetProductData();

    static const engine::SceneObject* GetFreeBoxSpawnPos(const Spots& spots, const SpotSet& occupied);
    /// A free spot; tells the player when there is none.
    const engine::SceneObject* RequireSpot(const Spots& spots, const SpotSet& occupied) const;
    /// Takes the money and runs `onSuccess`, or tells the player that there is too little.
    void PurchaseItem(float price, const engine::Action& onSuccess);
    void Deliver(BoxBase& box, const engine::SceneObject& spot, SpotSet& occupied, const std::string& name);
    void FreeSpawnPosition(BoxBase& box);

    engine::Ref<OnlineShopView> _onlineShopView;
    engine::Ref<PlayerController> _playerController;
    engine::Ref<MoneyManager> _moneyManager;
    engine::Ref<BoxCreator> _boxCreator;
    engine::Ref<HUD> _hud;
    engine::Ref<MessageManager> _messageManager;
    engine::Ref<ProductsManager> _productsManager;
    engine::Ref<AudioManager> _audioManager;

    PcOffers _pcOffers;
    ProductOffers _productOffers;
    std::map<ComponentType, const ShopCategoryPcConfig*> _pcCategories;
    std::map<ProductData::ProductType, const ShopCategoryProductConfig*> _productCategories;
    SpotSet _occupiedPcSpawnPositions;
    SpotSet _occupiedProductSpawnPositions;
    std::vector<Delivery> _boxToSpawnPosition;
};

} // namespace game
