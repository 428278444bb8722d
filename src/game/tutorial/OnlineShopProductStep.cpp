/*
 * Leads the player through an order for a drink: buying it, fetching and emptying the box, and
 * serving the customer. The progress is the index of the text on show, which CurrentTask reads
 * back and TransitionToNextState sets. Events of the shop, boxes, shelves and trash cart mostly
 * arrive through InTurn, so one that comes out of turn changes nothing, while the customer's
 * events are heard at any task. A drink already in the club makes Resume enter the same chain of
 * handlers part of the way along. Two delays after the serving then complete the step.
 */
#include "game/tutorial/OnlineShopProductStep.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "game/customers/PlayGameTutorialState.h"
#include "game/goods/BoxContainer.h"
#include "game/goods/BoxController.h"
#include "game/goods/BoxProducts.h"
#include "game/goods/BoxSaveSystem.h"
#include "game/goods/ShelfContainer.h"
#include "game/goods/TrashCart.h"
#include "game/shop/AdminPC.h"
#include "game/shop/OnlineShopManager.h"
#include "game/shop/OnlineShopView.h"
#include "game/tutorial/InstructorUI.h"
#include "game/tutorial/PulsatingButton.h"

#include <algorithm>

namespace game {

using namespace engine;

namespace {

constexpr const char* CATEGORY = "Products";
constexpr const char* SUB_CATEGORY = "Drinks";
constexpr Vec3 ABOVE_CUSTOMER{0, 0.5f, 0};
// Seconds.
constexpr float FIRST_CUSTOMER_PLAYS_ON = 7;
// Counted from the moment the first customer is sent off, so the step completes 7 + 10 = 17
// seconds after the drink is served.
constexpr float SECOND_CUSTOMER_PLAYS_ON = 10;

} // namespace

/// What the player is asked to do; each is the index of its text.
enum class OnlineShopProductStep::Task {
    // The values run from 0 to 10 and their order matters twice: each is cast to a text index, and
    // TransitionToNextState compares them with TrashBox, which is 7.
    AwaitOrder,
    GoToShop,
    OpenCategory,
    Buy,
    FetchBox,
    OpenBox,
    FillShelf,
    TrashBox,
    TakeDrink,
    Serve,
    Done
};

void OnlineShopProductStep::Construct(UITargetIndicator& indicator, InstructorUI& instructorUI,
                                      PulsatingButton& pulsatingButton, OnlineShopManager& onlineShopManager,
                                      OnlineShopView& onlineShopView, AdminPC& adminPC, BoxController& boxController) {
    OnlineShopStep::Construct(indicator, instructorUI, pulsatingButton, onlineShopManager, onlineShopView, adminPC);
    _boxController = boxController;
}

// Closing the shop and the customer's events are bound without InTurn, because they must be
// handled whatever the task is. OnCategorySelected checks the task itself, as it also needs the
// category.
void OnlineShopProductStep::OnEnable() {
    OnlineShopManager::OnEnterOnlineShop.Add(this, InTurn(Task::GoToShop, &OnlineShopProductStep::OnShopOpen));
    OnlineShopManager::OnBuyProduct.Add(this, InTurn(Task::Buy, &OnlineShopProductStep::OnBuy));
    OnlineShopManager::OnExitOnlineShop.Add(this, &OnlineShopProductStep::OnShopClosed);
    _onlineShopView->OnCategorySelected.Add(this, &OnlineShopProductStep::OnCategorySelected);
    _trashCart->onTrashed.Add(this, InTurn(Task::TrashBox, &OnlineShopProductStep::OnBoxTrashed));
    for (ShelfContainer* shelf : _shielfContainer) {
        shelf->OnTakeProduct.Add(this, InTurn(Task::TakeDrink, &OnlineShopProductStep::OnTakeProcuct));
    }
    _firstNpcPlayGameState->onRequestProduct.Add(this, &OnlineShopProductStep::OnNpcRequestProduct);
    _firstNpcPlayGameState->onTakeProduct.Add(this, &OnlineShopProductStep::OnNpcTakeProduct);
}

void OnlineShopProductStep::OnDisable() {
    OnlineShopManager::OnEnterOnlineShop.Remove(this);
    OnlineShopManager::OnBuyProduct.Remove(this);
    OnlineShopManager::OnExitOnlineShop.Remove(this);
    _onlineShopView->OnCategorySelected.Remove(this);
    _trashCart->onTrashed.Remove(this);
    for (ShelfContainer* shelf : _shielfContainer) {
        shelf->OnTakeProduct.Remove(this);
    }
    _firstNpcPlayGameState->onRequestProduct.Remove(this);
    _firstNpcPlayGameState->onTakeProduct.Remove(this);
}

void OnlineShopProductStep::StartStep() {
    OnlineShopStep::StartStep();
    // They stay in the club however the step ends.
    _firstNpcPlayGameState->Object().SetParent(nullptr);
    _secondNpcPlayGameState->Object().SetParent(nullptr);
    // Hidden first, so that the next PointAt goes through ShowMarker and sets the colour.
    _arrow->SetActive(false);
    _secondNpcPlayGameState->SetCanRequestProduct(false);
    IsActive = true;

    // A restarted step finds their visit under way.
    if (CurrentTask() == Task::Done) {
        OnNpcTakeProduct();
    } else if (_firstNpcPlayGameState->PendingRequest()) {
        // The order was placed before this start, so its handler is called directly instead of
        // waiting for the event.
        OnNpcRequestProduct();
    }
}

void OnlineShopProductStep::ReleaseLocks() {
    OnlineShopStep::ReleaseLocks();
    IsActive = false;
    _handUI->SetActive(false);
    HideMarker(*_arrow);
    // After a skipped step they would play for ever.
    _firstNpcPlayGameState->CallExitPc();
    _secondNpcPlayGameState->CallExitPc();
}

void OnlineShopProductStep::OnNpcRequestProduct() {
    if (Resume()) {
        return;
    }
    PointAt(_notebookPos->Position(), colors::CLEAR);
    _adminPC->SetCanInteract(true);
    TransitionToNextState(Task::GoToShop, TutorialType::OpenOnlineShop);
    // An entry made before the order was ignored by InTurn, so a shop that is already on show is
    // handled here.
    if (_onlineShopView->IsShowing()) {
        OnShopOpen();
    }
}

// Judges the stage by what exists: a held tray leads to Serve, a stocked shelf without any box to
// TakeDrink, and a box that is not in hand to FetchBox. A box in hand leads to TrashBox when
// empty, to FillShelf when open, and to OpenBox when closed. Emptiness is tested before the lid,
// since an empty box can be open as well.
bool OnlineShopProductStep::Resume() {
    const std::vector<BoxProducts*> boxes = DrinkBoxes();
    const bool isStocked = std::ranges::any_of(
        _shielfContainer, [this](const ShelfContainer* shelf) { return shelf->StockedProduct() == _productData; });
    const bool holdsTray = _boxController->HasUsableBox() && _boxController->IsTrayBox();
    if (boxes.empty() && !isStocked && !holdsTray) {
        return false;
    }

    // Nothing is left to buy, so the shop may close and its tabs are free.
    IsActive = false;
    _onlineShopView->SetAllCategoriesAllowed();
    // OnBuy does not run in this case, so the boxes are bound here.
    FollowDrinkBoxes();
    // The player may have got on with it while the customer was still making up their mind.
    const auto* heldBox = dynamic_cast<const BoxProducts*>(_boxController->Box());
    if (holdsTray) {
        OnTakeProcuct();
    } else if (boxes.empty()) {
        OnBoxTrashed();
    } else if (!heldBox) {
        AskForBox();
    } else if (heldBox->Contanier->productQuantity == 0) {
        OnProductOnShelf();
    } else if (heldBox->IsOpen()) {
        OnBoxOpened();
    } else {
        OnBoxTaked();
    }
    return true;
}

void OnlineShopProductStep::OnShopOpen() {
    ArrangeForShop();
    TransitionToNextState(Task::OpenCategory, TutorialType::BuyCola);
    HideMarker(*_arrow);
    _pulsatingButton->StartPulsating(_productCategoryBtn);
    // Covers the offers too; they stay covered until the category has been chosen.
    AllowTabOnly(CATEGORY, SUB_CATEGORY);
}

void OnlineShopProductStep::OnCategorySelected(const CategoryView& category) {
    if (CurrentTask() == Task::OpenCategory && category.CategoryName() == CATEGORY) {
        _pulsatingButton->StartPulsating(_onlineShopManager->GetProductOfferBuyButtonImage(_productData));
        TransitionToNextState(Task::Buy, TutorialType::BuyCola);
        AllowTopOfferOnly();
    }
}

// Moving on to FetchBox at once makes InTurn ignore any further purchase event. The new box must
// already be among the loose ones here, or FollowDrinkBoxes does not bind it.
void OnlineShopProductStep::OnBuy() {
    AskForBox();
    _pulsatingButton->StopPulsating();
    FollowDrinkBoxes();
    SettlePurchase();
    _adminPC->SetCanInteract(false);
    IsActive = false;
}

void OnlineShopProductStep::OnShopClosed() {
    ArrangeForClub();
    _onlineShopView->SetAllCategoriesAllowed();
}

void OnlineShopProductStep::AskForBox() {
    TransitionToNextState(Task::FetchBox, TutorialType::GetBox);
    _boxToFetch = BoxToFetch();
    PointAt(_boxToFetch ? _boxToFetch->Underside() : _boxSpawnPos->Position(), colors::CLEAR);
}

// A box delivered onto another settles beside it.
void OnlineShopProductStep::Update() {
    // Once the box is taken the task moves on, and the arrow is left to the later handlers.
    if (_boxToFetch && CurrentTask() == Task::FetchBox) {
        _arrow->SetPosition(_boxToFetch->Underside());
    }
}

void OnlineShopProductStep::OnBoxTaked() {
    TransitionToNextState(Task::OpenBox, TutorialType::Shielf);
    _handUI->SetActive(true);
    HideMarker(*_arrow);
}

void OnlineShopProductStep::OnBoxOpened() {
    TransitionToNextState(Task::FillShelf, TutorialType::Shielf);
    _handUI->SetActive(false);
    PointAt(_shielfPos->Position());
}

void OnlineShopProductStep::OnProductOnShelf() {
    TransitionToNextState(Task::TrashBox, TutorialType::Musor);
    PointAt(_trashPos->Position());
}

void OnlineShopProductStep::OnBoxTrashed() {
    TransitionToNextState(Task::TakeDrink, TutorialType::TakeProductFromShielf);
    PointAt(_shielfPos->Position());
}

void OnlineShopProductStep::OnTakeProcuct() {
    TransitionToNextState(Task::Serve, TutorialType::GiveProductToNpc);
    PointAt(_firstNpcPlayGameState->Object().Position() + ABOVE_CUSTOMER);
}

void OnlineShopProductStep::OnNpcTakeProduct() {
    // Whatever was asked for last: a customer who has been served leaves nothing to teach.
    TransitionToNextState(Task::Done, TutorialType::GiveProductToNpc);
    HideMarker(*_arrow);
    After(FIRST_CUSTOMER_PLAYS_ON, [this] { NpcEndGame(); });
}

void OnlineShopProductStep::NpcEndGame() {
    _instructorUI->Hide();
    _firstNpcPlayGameState->CallExitPc();
    After(SECOND_CUSTOMER_PLAYS_ON, [this] { EndTutorial(); });
}

void OnlineShopProductStep::EndTutorial() {
    _adminPC->SetCanInteract(true);
    _secondNpcPlayGameState->CallExitPc();
    _complate = true;
}

void OnlineShopProductStep::TransitionToNextState(Task task, TutorialType next) {
    ShowText(static_cast<int>(task));
    CurrentTutorialType = next;
    // Compared with >= because Resume can jump straight to TakeDrink or Serve, past TrashBox, and
    // the cart must be unlocked then too.
    if (task >= Task::TrashBox) {
        _trashCart->SetCanInteract(true);
    }
}

void OnlineShopProductStep::PointAt(Vec3 position, Color color) {
    _arrow->SetPosition(position);
    // An arrow on show only moves and keeps its colour, so the colour passed in counts only after
    // the arrow was hidden.
    if (!_arrow->IsActiveSelf()) {
        ShowMarker(*_arrow, color);
    }
}

std::vector<BoxProducts*> OnlineShopProductStep::DrinkBoxes() const {
    std::vector<BoxProducts*> boxes;
    for (BoxBase* box : _boxSaveSystem->LooseBoxes()) {
        if (auto* productBox = dynamic_cast<BoxProducts*>(box); productBox && productBox->ProductData == _productData) {
            boxes.push_back(productBox);
        }
    }
    return boxes;
}

BoxProducts* OnlineShopProductStep::BoxToFetch() const {
    const std::vector<BoxProducts*> boxes = DrinkBoxes();
    const std::vector<BoxBase*> delivered = _onlineShopManager->GetOccupiedBoxes();
    const auto onSpot = std::ranges::find_first_of(boxes, delivered);
    // Takes the first drink box that is among the delivered ones, else the first drink box of all,
    // else null. With drink boxes A and B and only B delivered, it returns B; with neither
    // delivered, A.
    return onSpot != boxes.end() ? *onSpot : boxes.empty() ? nullptr : boxes.front();
}

void OnlineShopProductStep::FollowDrinkBoxes() {
    // Every drink box is bound, not just the one pointed at, so the player may use any of them.
    for (BoxProducts* box : DrinkBoxes()) {
        box->OnBoxTaken.Add(this, InTurn(Task::FetchBox, &OnlineShopProductStep::OnBoxTaked));
        box->OnBoxOpen.Add(this, InTurn(Task::OpenBox, &OnlineShopProductStep::OnBoxOpened));
        box->Contanier->onProductEmpty.Add(this, InTurn(Task::FillShelf, &OnlineShopProductStep::OnProductOnShelf));
    }
}

} // namespace game
