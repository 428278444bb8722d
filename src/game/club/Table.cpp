/*
 * Runs a table through its cycle: the player fills the PC, a customer sits and is served, and the
 * table is then dirty until it is cleaned. `IsOccupied` and `_hasGarbage` decide what aiming and
 * interacting do: nothing while occupied, cleaning while dirty, otherwise installing a carried
 * component. The box controller's events resize the collider, except while there is garbage.
 * `Construct` must run before `OnCreate`, which passes the message manager on to the PC.
 */
#include "game/club/Table.h"

#include "engine/animation/ClipPlayer.h"
#include "engine/physics/Collider.h"
#include "engine/render/Outline.h"
#include "engine/scene/Scene.h"
#include "engine/tween/Tweens.h"
#include "game/core/SaveManager.h"
#include "game/core/UIButtonsManager.h"
#include "game/goods/BoxController.h"
#include "game/goods/Product.h"
#include "game/goods/Tray.h"
#include "game/goods/TrayContainer.h"
#include "game/presentation/AnalyticsEventLogger.h"
#include "game/presentation/AudioManager.h"
#include "game/presentation/MessageManager.h"

namespace game {

using engine::Vec3;
namespace colors = engine::colors;

namespace {

constexpr int LAST_REPORTED_TABLE = 3;

// Takes the first of the product's tray positions, so there must be at least one.
Vec3 ServingPosition(const ProductData& product) {
    return product.Positions(ContainerType::Tray).front();
}

} // namespace

void Table::Construct(BoxController& boxController, MessageManager& messageManager, UIButtonsManager& buttonsManager,
                      AudioManager& audioManager) {
    _boxController = boxController;
    _messageManager = messageManager;
    _buttonsManager = buttonsManager;
    _audioManager = audioManager;

    boxController.OnBoxOpen.Add(this, &Table::EnlargeCollider);
    boxController.OnBoxClose.Add(this, &Table::RestoreCollider);
    boxController.OnBoxThrow.Add(this, &Table::RestoreCollider);
    boxController.OnBoxPlace.Add(this, &Table::RestoreCollider);
    boxController.OnBoxDestroy.Add(this, &Table::RestoreCollider);
    boxController.OnPcComponentSale.Add(this, [this] {
        RestoreCollider();
        OnRay(false);
    });

    _animation = Object().Get<engine::ClipPlayer>();
    _outline = Object().Get<engine::Outline>();
    _collider = Object().Get<engine::BoxCollider>();
    _colStartPos = _collider->Center();
    _colStartSize = _collider->Size();
    _cleaningCanvas->SetActive(false);
}

void Table::OnCreate() {
    _pc.Construct(*this, *_messageManager);
    // Held until `OnDestroy`, not just while enabled, so a disabled table still saves. The event
    // is static and can outlive the table, so the listener has to be removed.
    SaveManager::OnSave.Add(this, [this] { _pc.SavePC(); });
}

void Table::OnEnable() {
    _pc.OnReady.Add(this, &Table::OnPcReady);
}

void Table::OnStart() {
    // The slots were filled in `OnCreate`; listeners that joined after that get their first set
    // here.
    _pc.OnActiveComponent.Raise(_pc.Components());
}

void Table::OnDisable() {
    _pc.OnReady.Remove(this);
}

void Table::OnDestroy() {
    SaveManager::OnSave.Remove(this);
}

void Table::OnRay(bool isRay) {
    if (IsOccupied || !Object().IsActiveSelf()) {
        return;
    }
    if (_hasGarbage) {
        // On a dirty table the outline belongs to the cleaning signal, so looking away turns it
        // back to yellow and does not switch it off.
        _outline->SetColor(isRay ? colors::GREEN : colors::YELLOW);
        _buttonsManager->SetInteractIcon(isRay ? _cleaningIcon : engine::Sprite());
    } else if (IsComponentOffered()) {
        _outline->SetEnabled(isRay);
        _pc.ShowGhostComponent(_boxController->PcComponentConfig(), isRay);
    }
}

void Table::Interact() {
    if (IsOccupied) {
        return;
    }
    if (_hasGarbage) {
        _outline->SetEnabled(false);
        // Back to green, because offering a component only switches the outline on and off and
        // never sets its colour.
        _outline->SetColor(colors::GREEN);
        _buttonsManager->SetInteractIcon({});
        StartRoutine(Clean());
    } else if (IsComponentOffered()) {
        InstallCarriedComponent();
    }
}

void Table::EnterClient(CustomerNPC* /*customer*/) {
    // Set before the refresh, because a monitor's screen is given this flag.
    IsOccupied = true;
    _pc.ReActivateAllComponents();
}

void Table::ExitClient(CustomerNPC* /*customer*/) {
    IsOccupied = false;
    _pc.ReActivateAllComponents();
    BecomeDirty();
}

void Table::AddProduct(const ProductData* productData) {
    // The box in the hand must be a tray: the cast throws `std::bad_cast` for another kind. The
    // product data is kept by pointer until the product lands, so it must last that long.
    const auto& tray = dynamic_cast<const Tray&>(*_boxController->Box());
    const auto onLanded = [this, productData] { ShowProduct(*productData); };
    tray.Contanier->RemoveProduct(_productParent, ServingPosition(*tray.ProductData), onLanded, 0.2f);
    _boxController->Place();
    _audioManager->PlaySfx(_productPlaceSound, -0.2f);
}

void Table::ShowCleaningSignal() {
    if (CanShowCleaningSignal) {
        _outline->SetEnabled(true);
        _outline->SetColor(colors::YELLOW);
        _cleaningCanvas->SetActive(true);
    }
}

void Table::OnPcReady() {
    OnPcStartedWorking.Raise(*this);
    // Tables 1 to 3 are reported, table 2 as build_pc_2. A table without a number is 0 and falls
    // outside the range.
    if (_tableNumber >= 1 && _tableNumber <= LAST_REPORTED_TABLE) {
        AnalyticsEventLogger::LogOnce(fmt::format("build_pc_{}", _tableNumber));
    }
}

bool Table::IsComponentOffered() const {
    return _boxController->IsPcComponentBox() && _boxController->CanPlace();
}

void Table::InstallCarriedComponent() {
    _outline->SetEnabled(false);
    _pc.AddConfig(_boxController->PcComponentConfig(), [this] {
        // The box is placed only from this callback, so a component that was not installed stays
        // in the hand.
        _boxController->Place();
        _audioManager->PlaySfx(_boxPlaceSound);
        OnPcComponentPlaced.Raise(*this);
    });
}

void Table::BecomeDirty() {
    ClearProduct();
    ShowCleaningSignal();
    _garbage->SetActive(true);
    // Must come before the flag is set: with garbage on the table `EnlargeCollider` does nothing.
    EnlargeCollider();
    _hasGarbage = true;
}

engine::Routine Table::Clean() {
    // Cleared so that `RestoreCollider` can take effect at the end. `_canInteract` then keeps the
    // player off until the clip has run its length.
    _hasGarbage = false;
    _canInteract = false;
    _animation->Play();
    _audioManager->PlaySfx(_cleaningSound, -0.3f);
    _cleaningCanvas->SetActive(false);
    OnCleaningStarted.Raise(*this);

    const float length = _animation->DefaultClip().Length();
    co_await engine::Seconds{length};

    _garbage->SetActive(false);
    _productParent->SetLocalScale(Vec3(1));
    _canInteract = true;
    // With a box in the hand the large collider stays, and the box controller's events restore it
    // later.
    if (!_boxController->HasBox()) {
        RestoreCollider();
    }
    AnalyticsEventLogger::LogOnce("clean_table");
}

void Table::ShowProduct(const ProductData& product) {
    // One that landed after its customer had left is still there.
    ClearProduct();
    _productObj = GetScene().Instantiate(product.ProductTemplate(), _productParent).Object();
    _productObj->SetLocalPosition(ServingPosition(product));
}

void Table::ClearProduct() {
    // The reference is emptied before the shrinking starts, so a new product can take its place
    // during the 0.5 s, and a second call cannot destroy the old one twice.
    if (engine::SceneObject* product = std::exchange(_productObj, nullptr)) {
        engine::tween::Scale(*product, Vec3(0), 0.5f).OnComplete([product] { product->Destroy(); });
    }
}

void Table::EnlargeCollider() {
    if (!_hasGarbage) {
        _collider->SetCenter(_colBigPos);
        _collider->SetSize(_colBigSize);
    }
}

void Table::RestoreCollider() {
    // Closing or throwing a box must not shrink the collider of a dirty table, which stays large
    // until it is cleaned.
    if (!_hasGarbage) {
        _collider->SetCenter(_colStartPos);
        _collider->SetSize(_colStartSize);
    }
}

} // namespace game
