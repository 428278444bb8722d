/*
 * Walks the player through buying the PC's parts in the shop, one type after another. Shop events
 * drive it: opening asks for the first part not yet owned, choosing a tab moves on to the buy
 * button, buying asks for the next part, and closing completes the step. CurrentTutorialType holds
 * what is being asked, and BuildPCStep reads it too. Progress is worked out by NextPurchase from
 * the table's PC and the loose boxes, so a resumed lesson skips owned parts.
 */
#include "game/tutorial/OnlineShopPcComponentStep.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "game/club/Table.h"
#include "game/goods/BoxPcComponent.h"
#include "game/goods/BoxSaveSystem.h"
#include "game/presentation/UITargetIndicator.h"
#include "game/shop/AdminPC.h"
#include "game/shop/OnlineShopManager.h"
#include "game/shop/OnlineShopView.h"
#include "game/tutorial/PulsatingButton.h"

#include <algorithm>

namespace game {

using namespace engine;

namespace {

constexpr const char* CATEGORY = "Pc Components";
// BuildPCStep removes leftover boxes of parts with exactly one star, so the two ratings have to
// change together.
constexpr int CHEAPEST_STARS = 1;
constexpr int CLOSE_THE_SHOP_TEXT = 10;

} // namespace

struct OnlineShopPcComponentStep::Purchase {
    TutorialType state;
    ComponentType type;
    int firstText; ///< asks for the tab, and the next text for the purchase
    std::string tab;
    Image* tabImage = nullptr; ///< none for the tab that the shop opens on
};

// The order here is the order of asking, and the texts follow it: 1 for the case, 2 and 3 for the
// monitor, up to 8 and 9 for the chair, then 10 to close the shop. A tab name must equal its
// sub-tab's name exactly.
std::vector<OnlineShopPcComponentStep::Purchase> OnlineShopPcComponentStep::ShoppingList() const {
    return {
        {TutorialType::BuyCase, ComponentType::Case, 1},
        {TutorialType::BuyMonitor, ComponentType::Monitor, 2, "Monitor", _monitorBtn},
        {TutorialType::BuyKeyboard, ComponentType::Keyboard, 4, "Keyboard", _keyboardBtn},
        {TutorialType::BuyMouse, ComponentType::Mouse, 6, "Mouse", _mouseBtn},
        {TutorialType::BuyChair, ComponentType::Chair, 8, "Chair", _chairBtn},
    };
}

void OnlineShopPcComponentStep::OnCreate() {
    _pcComponentsCategory = _onlineShopView->GetCategoryByName(CATEGORY);
    if (!_pcComponentsCategory) {
        Log::Error("Категория 'PC Components' не найдена!");
    }
}

void OnlineShopPcComponentStep::OnEnable() {
    OnlineShopManager::OnEnterOnlineShop.Add(this, &OnlineShopPcComponentStep::OnShopOpened);
    OnlineShopManager::OnExitOnlineShop.Add(this, &OnlineShopPcComponentStep::OnCloseOnlineShop);
    OnlineShopManager::OnBuyPcComponent.Add(this, &OnlineShopPcComponentStep::OnBuy);
    // Without the category no tab choice reaches the step.
    if (_pcComponentsCategory) {
        _pcComponentsCategory->OnSubCategorySelected.Add(this, &OnlineShopPcComponentStep::OnCategorySelected);
    }
}

void OnlineShopPcComponentStep::OnDisable() {
    OnlineShopManager::OnEnterOnlineShop.Remove(this);
    OnlineShopManager::OnExitOnlineShop.Remove(this);
    OnlineShopManager::OnBuyPcComponent.Remove(this);
    if (_pcComponentsCategory) {
        _pcComponentsCategory->OnSubCategorySelected.Remove(this);
    }
}

void OnlineShopPcComponentStep::StartStep() {
    OnlineShopStep::StartStep();
    // With nothing left to buy the shop need not open, so the step finishes at once through the
    // closing handler.
    if (!NextPurchase()) {
        CurrentTutorialType = TutorialType::CloseOnlineShop;
        OnCloseOnlineShop();
        return;
    }
    IsActive = true;
    CurrentTutorialType = TutorialType::OpenOnlineShop;
    _adminPC->SetCanInteract(true);
    _arrow->SetPosition(_targetPos->Position());
    _arrow->SetActive(true);
    _targetIndicator->Activate(_targetPos, colors::GREEN);
    // A shop that is already open has raised its opening event before, so the handler is called
    // directly.
    if (_onlineShopView->IsShowing()) {
        OnShopOpened();
    }
}

void OnlineShopPcComponentStep::OnShopOpened() {
    _targetIndicator->Deactivate(_targetPos);
    ArrangeForShop();
    AskForNextPurchase();
}

void OnlineShopPcComponentStep::OnBuy(const PCComponentConfig* config) {
    SettlePurchase();
    const std::optional<Purchase> asked = CurrentPurchase();
    // Buying another type leaves the request as it is. For the right type, the new box must by now
    // be among the loose boxes, or NextPurchase would ask for the same part again.
    if (asked && asked->type == config->componentType()) {
        AskForNextPurchase();
    }
}

void OnlineShopPcComponentStep::OnCategorySelected(const SubCategoryView& subCategory) {
    const std::optional<Purchase> asked = CurrentPurchase();
    if (asked && asked->tab == subCategory.SubCategoryName()) {
        PulseBuyButton(asked->type);
    }
    AdvanceText();
    AllowTopOfferOnly();
}

void OnlineShopPcComponentStep::AskForNextPurchase() {
    const std::optional<Purchase> next = NextPurchase();
    if (!next) {
        TransitionToNextState(TutorialType::CloseOnlineShop, CLOSE_THE_SHOP_TEXT);
        _pulsatingButton->StartPulsating(_closeBtn);
        LockTabs();
        BlockOffers();
        IsActive = false;
        return;
    }
    // The text is set by number because owned parts are skipped: with a keyboard already there,
    // the monitor's text 3 is followed by the mouse's 6.
    TransitionToNextState(next->state, next->firstText);
    if (next->tabImage) {
        _pulsatingButton->StartPulsating(next->tabImage);
        AllowTabOnly(CATEGORY, next->tab);
    } else {
        PulseBuyButton(next->type);
        AllowTopOfferOnly();
    }
}

void OnlineShopPcComponentStep::TransitionToNextState(TutorialType next, int textIndex) {
    ShowText(textIndex);
    CurrentTutorialType = next;
}

void OnlineShopPcComponentStep::PulseBuyButton(ComponentType type) {
    _pulsatingButton->StartPulsating(_onlineShopManager->GetPcOfferBuyButtonImage(type, CHEAPEST_STARS));
}

// Runs on the shop's exit event and, when nothing is left to buy, straight from StartStep.
void OnlineShopPcComponentStep::OnCloseOnlineShop() {
    _isCompleted = true;
    SetIsCompleteSaved(true);
    _targetIndicator->Deactivate(_targetPos);
    _arrow->SetActive(false);
    _pulsatingButton->StopPulsating();
    SetScrolling(true);
    RestoreLocks();
}

bool OnlineShopPcComponentStep::HasKeptItsGoods() const {
    return !NextPurchase();
}

void OnlineShopPcComponentStep::RestoreLocks() {
    IsActive = false;
    ArrangeForClub();
    LockTabs();
    _adminPC->SetCanInteract(false);
}

void OnlineShopPcComponentStep::ReleaseLocks() {
    OnlineShopStep::ReleaseLocks();
    IsActive = false;
}

// Gives nothing while the state is opening or closing the shop. The entry is returned as a copy
// because ShoppingList builds a new vector for each call.
std::optional<OnlineShopPcComponentStep::Purchase> OnlineShopPcComponentStep::CurrentPurchase() const {
    for (const Purchase& purchase : ShoppingList()) {
        if (purchase.state == CurrentTutorialType) {
            return purchase;
        }
    }
    return std::nullopt;
}

std::optional<OnlineShopPcComponentStep::Purchase> OnlineShopPcComponentStep::NextPurchase() const {
    for (const Purchase& purchase : ShoppingList()) {
        if (!IsBought(purchase.type)) {
            return purchase;
        }
    }
    return std::nullopt;
}

bool OnlineShopPcComponentStep::IsBought(ComponentType type) const {
    const auto holdsOne = [type](const BoxBase* box) {
        const auto* componentBox = dynamic_cast<const BoxPcComponent*>(box);
        return componentBox && componentBox->PCComponentConfig->componentType() == type;
    };
    // A part counts whether it is built into the PC or still boxed, so progress holds while the
    // parts are being installed.
    return _table->PC().GetConfigFromType(type) || std::ranges::any_of(_boxSaveSystem->LooseBoxes(), holdsOne);
}

} // namespace game
