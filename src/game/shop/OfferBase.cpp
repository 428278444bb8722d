/*
 * Holds what the shop rows share: the buy button calls the derived Buy, and the derived Render
 * fills the row. Rendering is held back until Initialize has run, because enabling or a language
 * change can come earlier.
 */
#include "game/shop/OfferBase.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/presentation/AudioManager.h"
#include "game/presentation/LocalizationManager.h"
#include "game/shop/OnlineShopManager.h"

namespace game {

void OfferBase::OnCreate() {
    _buyButton->OnClick.Add(this, [this] {
        Buy();
        _audioManager->PlaySfx(_clickSfx);
    });
    LocalizationManager::OnLanguageChange.Add(this, &OfferBase::RenderIfInit);
}

void OfferBase::OnDestroy() {
    // The event is static and can outlive the row, so the handler must not stay behind.
    LocalizationManager::OnLanguageChange.Remove(this);
}

engine::Image* OfferBase::BuyButtonImage() const {
    return _buyButton->Object().Find<engine::Image>();
}

void OfferBase::Initialize(OnlineShopManager& onlineShopManager, AudioManager& audioManager,
                           const std::string& assetName) {
    // The managers are set before Render, so a derived Render can use them.
    _isInit = true;
    _onlineShopManager = onlineShopManager;
    _audioManager = audioManager;
    Object().SetName("Offer " + assetName);
    _buyButton->Object().SetName("Buy " + assetName);
    Render();
}

void OfferBase::RenderIfInit() {
    if (_isInit) {
        Render();
    }
}

} // namespace game
