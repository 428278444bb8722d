#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Sprite.h"
#include "game/data/IInteractable.h"

namespace engine {
class Outline;
} // namespace engine

namespace game {

class BoxController;
class OnlineShopManager;
class UIInfo;

/// The computer on the desk, and the way into the online shop. Its object carries a collider and an outline.
class AdminPC : public engine::Component, public IInteractable {
public:
    // Set by the scene.
    engine::Sprite _icon;

    void Construct(UIInfo& uIInfo, OnlineShopManager& onlineShopManager, BoxController& boxController);

    void Interact() override;
    void OnRay(bool isRay) override;
    bool CanInteract() const override { return _canInteract; }
    void SetCanInteract(bool canInteract) { _canInteract = canInteract; }
    std::string_view NameType() const override { return "AdminPC"; }

private:
    void OnCreate() override;

    engine::Ref<engine::Outline> _outline;
    engine::Ref<UIInfo> _uIInfo;
    engine::Ref<OnlineShopManager> _onlineShopManager;
    engine::Ref<BoxController> _boxController;
    bool _canInteract = true;
};

} // namespace game
