/*
 * Runs the shop from catalogue to delivery. OnCreate maps each type to its tab, and OnStart uses
 * these maps to build the rows. A purchase first looks for a free spot, then checks and takes the
 * money, and only then creates the box and records it. The spot stays occupied until the box
 * reports that it was taken. Entering and leaving move the player and swap the HUD with the shop
 * window.
 */
#include "game/shop/OnlineShopManager.h"

#include "engine/scene/Scene.h"
#include "engine/ui/ScrollView.h"
#include "game/core/MoneyManager.h"
#include "game/core/PlayerController.h"
#include "game/goods/BoxCreator.h"
#include "game/goods/BoxPcComponent.h"
#include "game/goods/BoxProducts.h"
#include "game/goods/ProductsManager.h"
#include "game/presentation/AnalyticsEventLogger.h"
#include "game/presentation/AudioManager.h"
#include "game/presentation/HUD.h"
#include "game/presentation/LocalizationManager.h"
#include "game/presentation/MessageManager.h"
#include "game/shop/OnlineShopView.h"
#include "game/shop/PcComponentOffer.h"
#include "game/shop/ProductOffer.h"

#include <algorithm>
#include <stdexcept>

namespace game {

using engine::SceneObject;

namespace {

// Returns the pointer unchanged when it is set, so that a check fits inside an assignment.
template <class Collaborator>
Collaborator* Require(Collaborator* collaborator, const char* parameter) {
    if (!collaborator) {
        throw std::invalid_argument(parameter);
    }
    return collaborator;
}

void ClearTransformChildren(const SceneObject& parent) {
    std::for_each(parent.Children().rbegin(), parent.Children().rend(), std::mem_fn(&SceneObject::Destroy));
}

/// Makes a row for every asset whose type has a tab, lowest rank first, and lists each with its asset.
template <class Offer, class Asset, class Tabs, class Type>
auto BuildOffers(OnlineShopManager& shop, AudioManager& audio, const engine::Template<Offer>& rowTemplate,
                 const Tabs& tabs, std::vector<const Asset*> assets, int (Asset::*rank)() const,
                 Type (Asset::*type)() const) {
    // Empties all tabs before the first row is made, so building again replaces the rows instead
    // of adding to them.
    for (const auto& [tabType, tab] : tabs) {
        ClearTransformChildren(*tab->ContentParent);
    }
    // Equal ranks keep their given order: A, B, C with ranks 2, 1, 1 become B, C, A. `assets` is a
    // copy, so the caller's list is not reordered.
    std::ranges::stable_sort(assets, {}, rank);
    std::vector<std::pair<engine::Ref<Offer>, const Asset*>> offers;
    for (const Asset* asset : assets) {
        // An asset whose type has no tab gets no row and is missing from the result too.
        if (const auto tab = tabs.find((asset->*type)()); tab != tabs.end()) {
            Offer& row = shop.GetScene().Instantiate(rowTemplate, tab->second->ContentParent);
            row.SetData(shop, asset, audio);
            offers.emplace_back(row, asset);
        }
    }
    return offers;
}

} // namespace

void OnlineShopManager::Construct(PlayerController* playerController, OnlineShopView* onlineShopView,
                                  InteractController* interactController, MoneyManager* moneyManager, HUD* hud,
                                  BoxCreator* boxCreator, MessageManager* messageManager,
                                  ProductsManager* productsManager, InstructorUI* instructorUI,
                                  AudioManager* audioManager) {
    _playerController = Require(playerController, "playerController");
    _onlineShopView = Require(onlineShopView, "onlineShopView");
    // Required but not kept, like instructorUI below.
    Require(interactController, "interactController");
    _moneyManager = Require(moneyManager, "moneyManager");
    _hud = Require(hud, "hud");
    _boxCreator = Require(boxCreator, "boxCreator");
    _messageManager = Require(messageManager, "messageManager");
    _productsManager = Require(productsManager, "productsManager");
    Require(instructorUI, "instructorUI");
    _audioManager = Require(audioManager, "audioManager");
}

void OnlineShopManager::OnCreate() {
    _onlineShopView->OnHide.Add(this, &OnlineShopManager::LeaveOnlineShop);
    // Has to be done before OnStart, which finds no tab for any asset while the maps are empty.
    InitializeCategories();
}

void OnlineShopManager::OnStart() {
    SetPcConfigData();
    SetProductData();
}

void OnlineShopManager::OnDestroy() {
    // The reference is empty if Construct has not set it, and then there is no handler to remove.
    if (_onlineShopView) {
        _onlineShopView->OnHide.Remove(this);
    }
}

void OnlineShopManager::InitializeCategories() {
    for (const auto* tab : {&_caseCategory, &_monitorCategory, &_keyboardCategory, &_mouseCategory, &_chairCategory}) {
        // The key is the type set in the scene, not the field's name; if two tabs share a type,
        // the later one in this list wins. The maps point at members of this object.
        _pcCategories[tab->ComponentType] = tab;
    }
    for (const auto* tab : {&_drinksCategory, &_snacksCategory}) {
        _productCategories[tab->ProductType] = tab;
    }
}

void OnlineShopManager::SetPcConfigData() {
    // Ranking by stars puts the lowest model of each type first, which GetPcOfferBuyButtonImage
    // relies on.
    _pcOffers = BuildOffers(*this, *_audioManager, _pcComponentOfferTemplate, _pcCategories, _allPcConfigs,
                            &PCComponentConfig::Stars, &PCComponentConfig::componentType);
}

void OnlineShopManager::SetProductData() {
    _productOffers =
        BuildOffers(*this, *_audioManager, _productOfferTemplate, _productCategories,
                    _productsManager->AllProductsData(), &ProductData::LicenseLevel, &ProductData::productType);
}

void OnlineShopManager::EnterOnlineShop() {
    _playerController->EnterPos(_enterPos->Position(), _enterPos->Euler());
    _hud->Hide();
    _onlineShopView->Show();
    // Only the monitor tab's scroll position is reset here.
    _monitorCategory.ScrollRect->SetNormalizedPosition(1);
    OnEnterOnlineShop.Raise();
    _audioManager->PlaySfx(_openShop);
}

// Runs when the view raises OnHide, so the window is already closing. A direct call would move the
// player out without hiding the window.
void OnlineShopManager::LeaveOnlineShop() {
    _playerController->ExitPos(_exitPos->Position());
    _hud->Show();
    OnExitOnlineShop.Raise();
    _audioManager->PlaySfx(_closeShop);
}

void OnlineShopManager::BuyPcComponent(const PCComponentConfig* config) {
    // The spot is sought before the money is touched, so a purchase without room costs nothing.
    const SceneObject* spot = RequireSpot(_boxPcComponentSpawnPosition, _occupiedPcSpawnPositions);
    if (!spot) {
        return;
    }
    // Captures locals by reference, which works because PurchaseItem runs the action before it
    // returns; it must not be stored for later.
    PurchaseItem(config->Price(), [&] {
        Deliver(_boxCreator->CreateBoxPCComponent(config, *spot), *spot, _occupiedPcSpawnPositions, config->Name());
        OnBuyPcComponent.Raise(config);
        // The other component types log nothing.
        if (config->componentType() == ComponentType::Monitor) {
            AnalyticsEventLogger::LogOnce("buy_monitor");
        } else if (config->componentType() == ComponentType::Case) {
            AnalyticsEventLogger::LogOnce("buy_system_unit");
        }
    });
}

void OnlineShopManager::BuyProduct(const ProductData* product) {
    // Products have their own spots, so a full set of component spots does not block them.
    const SceneObject* spot = RequireSpot(_boxProductSpawnPosition, _occupiedProductSpawnPositions);
    if (!spot) {
        return;
    }
    PurchaseItem(product->BoxPrice(), [&] {
        Deliver(_boxCreator->CreateBoxProduct(product, *spot), *spot, _occupiedProductSpawnPositions,
                product->ProductName());
        OnBuyProduct.Raise(product);
        // The type is not checked, so drinks are logged under this name as well.
        AnalyticsEventLogger::LogOnce("buy_snack");
    });
}

std::vector<BoxBase*> OnlineShopManager::GetOccupiedBoxes() const {
    std::vector<BoxBase*> boxes;
    // Keeps the order of purchase, as Deliver appends to the list.
    std::ranges::transform(_boxToSpawnPosition, std::back_inserter(boxes), &Delivery::box);
    return boxes;
}

engine::Image* OnlineShopManager::GetPcOfferBuyButtonImage(ComponentType componentType, int stars) const {
    for (const auto& [row, config] : _pcOffers) {
        if (config->componentType() == componentType) {
            // The first match has the fewest stars of its type, so no later row could fit if it
            // does not. With rows of 1 and 3 stars, a limit of 2 gives the first row's button;
            // with rows of 3 and 4 it gives null, without a warning.
            return config->Stars() <= stars ? row->BuyButtonImage() : nullptr;
        }
    }
    engine::Log::Warning("PC component '{}' not found", ToString(componentType));
    return nullptr;
}

engine::Image* OnlineShopManager::GetProductOfferBuyButtonImage(const ProductData* productData) const {
    for (const auto& [row, product] : _productOffers) {
        // Matches by address, so equal data in another object is not found. The pointer must not
        // be null, since the warning reads its name.
        if (product == productData) {
            return row->BuyButtonImage();
        }
    }
    engine::Log::Warning("Product with name '{}' not found", productData->name);
    return nullptr;
}

const SceneObject* OnlineShopManager::GetFreeBoxSpawnPos(const Spots& spots, const SpotSet& occupied) {
    // Takes the first free spot in list order: with A occupied out of A, B, C it is B, and once A
    // is free again A comes first.
    const auto spot = std::ranges::find_if(spots, [&](const SceneObject* each) { return !occupied.contains(each); });
    return spot != spots.end() ? spot->Get() : nullptr;
}

const SceneObject* OnlineShopManager::RequireSpot(const Spots& spots, const SpotSet& occupied) const {
    const SceneObject* spot = GetFreeBoxSpawnPos(spots, occupied);
    if (!spot) {
        _messageManager->DisplayCustomMessage(LocalizationManager::GetTranslate("Text_NoSpaceForBox_Key"),
                                              engine::colors::RED);
    }
    return spot;
}

void OnlineShopManager::PurchaseItem(float price, const engine::Action& onSuccess) {
    // The exact amount is enough: 50 in hand buys a box for 50.
    if (_moneyManager->Money() < price) {
        _messageManager->ShowNotice("Text_NotEnoughMoney_Key");
        return;
    }
    _moneyManager->DecreaseMonney(price);
    onSuccess();
}

void OnlineShopManager::Deliver(BoxBase& box, const SceneObject& spot, SpotSet& occupied, const std::string& name) {
    // The delivery entry, the handler and the occupied mark belong together; FreeSpawnPosition
    // undoes all three.
    _boxToSpawnPosition.push_back({box, &spot});
    box.OnBoxTaken.Add(this, &OnlineShopManager::FreeSpawnPosition);
    occupied.insert(&spot);
    _messageManager->DisplayCustomMessage(name + " " + LocalizationManager::GetTranslate("Text_Bought_Key") + "!",
                                          engine::colors::YELLOW);
}

void OnlineShopManager::FreeSpawnPosition(BoxBase& box) {
    const auto delivery =
        std::ranges::find_if(_boxToSpawnPosition, [&](const Delivery& each) { return each.box == &box; });
    if (delivery != _boxToSpawnPosition.end()) {
        // The delivery does not say which set holds its spot. An erase count of 0 means it was not
        // a component spot, so the product set is tried.
        if (!_occupiedPcSpawnPositions.erase(delivery->spot)) {
            _occupiedProductSpawnPositions.erase(delivery->spot);
        }
        // Comes last because it invalidates the iterator whose spot is read above.
        _boxToSpawnPosition.erase(delivery);
    }
    // Taking the same box again later no longer reaches the shop.
    box.OnBoxTaken.Remove(this);
}

} // namespace game
