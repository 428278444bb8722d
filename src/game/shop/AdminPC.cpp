/*
 * Lets the player enter the online shop at a computer and passes the ray's state on to the outline
 * and the hint, but does neither while the box controller has a box.
 */
#include "game/shop/AdminPC.h"

#include "engine/render/Outline.h"
#include "engine/scene/SceneObject.h"
#include "game/goods/BoxController.h"
#include "game/presentation/LocalizationManager.h"
#include "game/presentation/UIInfo.h"
#include "game/shop/OnlineShopManager.h"

namespace game {

void AdminPC::Construct(UIInfo& uIInfo, OnlineShopManager& onlineShopManager, BoxController& boxController) {
    _uIInfo = uIInfo;
    _onlineShopManager = onlineShopManager;
    _boxController = boxController;
}

void AdminPC::OnCreate() {
    _outline = Object().Get<engine::Outline>();
}

void AdminPC::Interact() {
    // Does not test _canInteract, which is only reported through CanInteract, so the caller has to
    // respect it.
    if (!_boxController->HasBox()) {
        _onlineShopManager->EnterOnlineShop();
    }
}

void AdminPC::OnRay(bool isRay) {
    if (_boxController->HasBox()) {
        return;
    }
    _outline->SetEnabled(isRay);
    _uIInfo->FollowRay(isRay, LocalizationManager::GetTranslate("Text_OnlineShopPC_Key"), _icon);
}

} // namespace game
