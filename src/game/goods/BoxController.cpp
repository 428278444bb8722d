/*
 * Runs the player's hand: it holds one box, offers the buttons that suit its kind and state, and
 * ends the carrying by a throw, a placement or a sale. TakeObj fills the shared `_box` and the
 * config that goes with it, the other methods act on them, and Reset clears them together with the
 * buttons. Open, Close, Sell and Place need a box in the hand.
 */
#include "game/goods/BoxController.h"

#include "engine/scene/SceneObject.h"
#include "game/club/SellView.h"
#include "game/core/InteractController.h"
#include "game/core/LayerController.h"
#include "game/core/MoneyManager.h"
#include "game/core/UIButtonsManager.h"
#include "game/data/PCComponentConfig.h"
#include "game/goods/BoxPcComponent.h"
#include "game/goods/BoxProducts.h"
#include "game/goods/Tray.h"
#include "game/presentation/AnalyticsEventLogger.h"
#include "game/presentation/AudioManager.h"
#include "game/tutorial/TutorialManager.h"

namespace game {

namespace {

constexpr float FLAP_VOLUME_OFFSET = 0.3f;

} // namespace

void BoxController::Construct(UIButtonsManager& buttonsManager, MoneyManager& moneyManager, SellView& sellView,
                              AudioManager& audioManager) {
    _buttonsManager = buttonsManager;
    _moneyManager = moneyManager;
    _sellView = sellView;
    _audioManager = audioManager;
}

bool BoxController::IsPcComponentBox() const {
    // The cast of a null pointer gives null, so an empty hand answers false.
    return dynamic_cast<BoxPcComponent*>(Box()) != nullptr;
}

bool BoxController::IsProductBox() const {
    return dynamic_cast<BoxProducts*>(Box()) != nullptr;
}

bool BoxController::IsTrayBox() const {
    return dynamic_cast<Tray*>(Box()) != nullptr;
}

bool BoxController::HasUsableBox() const {
    return HasBox() && !_box->IsUsedUp();
}

bool BoxController::CanPlace() const {
    return HasUsableBox() && _box->IsOpen();
}

void BoxController::InitBoxConfig(BoxBase& box) {
    if (const auto* componentBox = dynamic_cast<BoxPcComponent*>(&box)) {
        _pcComponentConfig = componentBox->PCComponentConfig;
    } else if (const auto* productBox = dynamic_cast<BoxProducts*>(&box)) {
        _productData = productBox->ProductData;
    } else if (const auto* tray = dynamic_cast<Tray*>(&box)) {
        _productData = tray->ProductData;
    }
}

void BoxController::TakeObj(BoxBase& boxBase, bool isBox) {
    // Box and config are set before Take, because Take raises `OnBoxTaken` and listeners may ask
    // for them.
    InitBoxConfig(boxBase);
    _box = boxBase;
    boxBase.Take(Object());

    // Read before the layer is overwritten below; Throw puts it back.
    _previousLayer = boxBase.Object().Layer();
    _audioManager->PlaySfx(_boxTakeSound);
    LayerController::SetLayerRecursively(boxBase.Object(), LayerController::OnHandLayer);

    if (!boxBase.IsOpen() && isBox && !IsTrayBox()) {
        OfferOpen();
    }
    if (boxBase.IsOpen() && IsProductBox()) {
        OfferClose();
    }
    if (IsSellable()) {
        OfferSell();
        OnBoxOpen.Raise();
    }
    AnalyticsEventLogger::LogOnce(IsPcComponentBox() ? "pick_up_pc_component_box" : "pick_up_product_box");
}

void BoxController::Open() {
    _box->Open(OPEN_DURATION);
    _buttonsManager->RemoveOpenListener();
    _audioManager->PlaySfx(_boxOpenSound, FLAP_VOLUME_OFFSET);
    // An open component box gets a Sell button once the tutorial is completed; a product box gets
    // Close in exchange for Open.
    if (IsSellable()) {
        OfferSell();
    } else if (IsProductBox()) {
        OfferClose();
    }
    // What is under the crosshair must answer anew, now that the box is open.
    InteractController::ClearCurrentInteractable();
    OnBoxOpen.Raise();
    AnalyticsEventLogger::LogOnce(IsPcComponentBox() ? "open_component_box" : "open_product_box");
}

void BoxController::Close() {
    _box->Close(OPEN_DURATION);
    _buttonsManager->RemoveCloseListener();
    OfferOpen();
    _audioManager->PlaySfx(_boxCloseSound, FLAP_VOLUME_OFFSET);
    OnBoxClose.Raise();
}

void BoxController::TrySell() {
    _sellView->ShowPanel(_pcComponentConfig, [this, offered = _box] {
        // The hand may have changed while the panel was up, so the sale goes through only for the
        // very box that was offered, and only if it isn't used up.
        if (HasUsableBox() && Box() == offered.Get()) {
            Sell();
        }
    });
}

void BoxController::Sell() {
    // The price is read before Reset drops the config, and the box is destroyed before Reset drops
    // the box.
    _moneyManager->IncreaseMonney(_pcComponentConfig->Price());
    OnPcComponentSale.Raise();
    DestroyBox();
    Reset();
}

void BoxController::DestroyBox() {
    _box->DestroyBox(DESTROY_DURATION);
    OnBoxDestroy.Raise();
}

void BoxController::Reset() {
    RemoveButtons();
    _box = nullptr;
    _pcComponentConfig = nullptr;
    _productData = nullptr;
}

void BoxController::Place() {
    DestroyBox();
    // Raised before Reset, so listeners can still read the placed box and its config.
    OnBoxPlace.Raise();
    Reset();
}

void BoxController::Throw(bool clickDown) {
    // BoxBase::Throw comes last because it already acts: when it returns true, the box has left
    // the hand. While the box is still on its way, it returns false and the hand stays as it was.
    if (!clickDown || !HasBox() || IsTrayBox() || !_box->Throw(true)) {
        return;
    }
    LayerController::SetLayerRecursively(_box->Object(), _previousLayer);
    _audioManager->PlaySfx(_boxThrowSound);
    OnBoxThrow.Raise();
    Reset();
}

void BoxController::RemoveButtons() {
    _buttonsManager->RemoveInterectListener();
    _buttonsManager->RemoveOpenListener();
    _buttonsManager->RemoveSellListener();
    _buttonsManager->RemoveCloseListener();
}

void BoxController::OfferOpen() {
    _buttonsManager->SetOpenButtonListener([this] { Open(); });
}

void BoxController::OfferClose() {
    _buttonsManager->SetCloseButtonListener([this] { Close(); });
}

void BoxController::OfferSell() {
    _buttonsManager->SetSellButtonListener([this] { TrySell(); });
}

bool BoxController::IsSellable() const {
    // CanPlace rules out an empty hand, a used-up box and a closed one.
    return CanPlace() && IsPcComponentBox() && TutorialManager::IsTutorialCompleted;
}

} // namespace game
