#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Sprite.h"

namespace engine {
class Button;
class Image;
class PointerTrigger;
} // namespace engine

namespace game {

/// Owns the interact button and the five context buttons. Setting an action replaces the last one and shows its
/// button; removing it hides the button, except the interact button, which stays.
class UIButtonsManager : public engine::Component {
public:
    enum class ButtonType { Interact, Take, Sell, Open, Close, Place };
    /// Called with true at the press and with false at the release.
    using InteractAction = std::function<void(bool)>;

    // Set by the scene.
    engine::Ref<engine::Image> _interactIcon;
    engine::Ref<engine::PointerTrigger> _interactButton;
    engine::Ref<engine::Button> _sellButton;
    engine::Ref<engine::Button> _openButton;
    engine::Ref<engine::Button> _closeButton;
    engine::Ref<engine::Button> _takeButton;
    engine::Ref<engine::Button> _placeButton;

    /// After every press of the interact button that has an action, and after every Take click.
    engine::Event<> OnBtnInteraction;
    /// After every release of the interact button, whatever it is bound to by then.
    engine::Event<> OnInteractRelease;

    void SetTakeButtonListener(engine::Action action);
    void SetPlaceButtonListener(engine::Action action) { SetListener(ButtonType::Place, std::move(action)); }
    void SetSellButtonListener(engine::Action action) { SetListener(ButtonType::Sell, std::move(action)); }
    void SetOpenButtonListener(engine::Action action) { SetListener(ButtonType::Open, std::move(action)); }
    void SetCloseButtonListener(engine::Action action) { SetListener(ButtonType::Close, std::move(action)); }
    void SetInteractButtonEntry(InteractAction action);
    bool HasInteractAction() const { return _interactAction != nullptr; }
    /// None brings the scene's own icon back.
    void SetInteractIcon(const engine::Sprite& sprite);

    void RemoveTakeListener() { RemoveListener(ButtonType::Take); }
    void RemovePlaceListener() { RemoveListener(ButtonType::Place); }
    void RemoveSellListener() { RemoveListener(ButtonType::Sell); }
    void RemoveOpenListener() { RemoveListener(ButtonType::Open); }
    void RemoveCloseListener() { RemoveListener(ButtonType::Close); }
    void RemoveInterectListener() { _interactAction = nullptr; }

private:
    void OnCreate() override;
    void OnStart() override;

    void PressInteract();
    void ReleaseInteract();
    void SetListener(ButtonType type, engine::Action action);
    void RemoveListener(ButtonType type);
    void SetActiveButton(ButtonType type, bool active);
    engine::Button& ClickButton(ButtonType type) const;

    engine::Sprite _interactSprite;
    InteractAction _interactAction;
};

} // namespace game
