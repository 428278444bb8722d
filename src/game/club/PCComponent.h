#pragma once

#include "engine/render/Material.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "game/data/IInteractable.h"

namespace engine {
class Collider;
class MeshRenderer;
class Outline;
} // namespace engine

namespace game {

class BoxController;
class BoxCreator;
class GameplayScreen;
class MoneyManager;
class PCComponentConfig;
class SellView;
class Table;
class UIButtonsManager;
class UIInfo;

/// One model standing at one table: switched off, shown as a ghost, or installed. Its object has unit scale and carries
/// its colliders, an outline and, for a monitor, a `GameplayScreen`.
class PCComponent : public engine::Component, public IInteractable {
public:
    // Set by the scene.
    const PCComponentConfig* _config = nullptr;
    engine::MaterialPtr _ghostMat;
    std::vector<engine::Ref<engine::MeshRenderer>> _meshRenderer;

    /// Raised when the component is taken off or sold.
    engine::Event<const PCComponentConfig*> OnRemoveComponent;

    void Construct(BoxController& boxController, UIButtonsManager& uiButtonsManager, UIInfo& uIInfo, SellView& sellView,
                   MoneyManager& moneyManager, BoxCreator& boxCreator);

    const PCComponentConfig* ComponentConfig() const { return _config; }
    /// Whether this variant stands for that model.
    bool Shows(const PCComponentConfig* config) const;

    /// Takes the component off, into the hand.
    void Interact() override;
    void OnRay(bool isRay) override;
    float HoldTime() const override { return 1; }
    bool CanInteract() const override { return _canInteract; }
    void SetCanInteract(bool canInteract) { _canInteract = canInteract; }
    std::string_view NameType() const override { return "PCComponent"; }

    /// Grows in, or shrinks away and switches off.
    void ScaleAnimation(bool active);
    /// The hop of an install.
    void MoveAnimation();
    void SetGhostMaterial(bool value);
    /// Switches a monitor's screen.
    void SetActiveIndicator(bool value);
    void SetTable(Table& table);

private:
    void OnStart() override;

    bool IsOutOfReach() const;
    bool CanBeRemoved() const;
    void SetColliderState(bool state);
    void ShowSellView();
    void SellComponent();

    engine::Ref<UIInfo> _uIInfo;
    engine::Ref<UIButtonsManager> _uiButtonsManager;
    engine::Ref<BoxController> _boxController;
    engine::Ref<SellView> _sellView;
    engine::Ref<BoxCreator> _boxCreator;
    engine::Ref<MoneyManager> _moneyManager;
    engine::Ref<Table> _table;
    engine::Ref<GameplayScreen> _gameplayScreen;
    engine::Ref<engine::Outline> _outline;
    std::vector<engine::Collider*> _collider;
    /// Each renderer's own materials, in the order of `_meshRenderer`.
    std::vector<std::vector<engine::MaterialPtr>> _originalMaterialsMap;
    engine::Tween _currentSequence;
    bool _ghostMode = false;
    bool _canInteract = true;
};

} // namespace game
