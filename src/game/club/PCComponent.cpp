/*
 * Runs one model at a table: it answers the player's ray, plays the install and ghost animations,
 * and gives the model up when it is taken off or sold. Aiming at it registers the sell and take
 * buttons, which lead to `SellComponent` and `Interact`. Both check `CanBeRemoved` first and then
 * raise `OnRemoveComponent`; neither changes the table's slots itself. `Construct` must come
 * before the rest, and the screen and removal also need `SetTable`.
 */
#include "game/club/PCComponent.h"

#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Outline.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "game/club/GameplayScreen.h"
#include "game/club/SellView.h"
#include "game/club/Table.h"
#include "game/core/MoneyManager.h"
#include "game/core/UIButtonsManager.h"
#include "game/goods/BoxController.h"
#include "game/goods/BoxCreator.h"
#include "game/goods/BoxPcComponent.h"
#include "game/presentation/UIInfo.h"
#include "game/presentation/VibrationController.h"
#include "game/tutorial/TutorialManager.h"

namespace game {

using engine::Ease;
using engine::Vec3;
namespace tween = engine::tween;

void PCComponent::Construct(BoxController& boxController, UIButtonsManager& uiButtonsManager, UIInfo& uIInfo,
                            SellView& sellView, MoneyManager& moneyManager, BoxCreator& boxCreator) {
    _boxController = boxController;
    _uiButtonsManager = uiButtonsManager;
    _uIInfo = uIInfo;
    _sellView = sellView;
    _moneyManager = moneyManager;
    _boxCreator = boxCreator;

    _collider = Object().FindAll<engine::Collider>();
    // The materials are copied before the first ghosting, one entry for each renderer, because
    // `SetGhostMaterial` looks them up by the same index. A renderer added to `_meshRenderer`
    // later would have no entry.
    for (const engine::MeshRenderer* renderer : _meshRenderer) {
        _originalMaterialsMap.push_back(renderer->Materials());
    }
    if (_config && _config->componentType() == ComponentType::Monitor) {
        _gameplayScreen = Object().Find<GameplayScreen>();
    }
}

void PCComponent::OnStart() {
    _outline = Object().Get<engine::Outline>();
    _outline->SetEnabled(false);
}

// Models are compared by name, not by address. Null, which stands for an empty slot, matches
// nothing.
bool PCComponent::Shows(const PCComponentConfig* config) const {
    return config && config->Name() == _config->Name();
}

void PCComponent::OnRay(bool isRay) {
    if (IsOutOfReach()) {
        return;
    }
    _outline->SetEnabled(isRay);
    if (isRay) {
        _uIInfo->ShowInfo(_config->Name(), _config->Icon());
        _uiButtonsManager->SetSellButtonListener([this] { ShowSellView(); });
        _uiButtonsManager->SetTakeButtonListener([this] { Interact(); });
    } else {
        _uIInfo->Hide();
        _uiButtonsManager->RemoveSellListener();
        _uiButtonsManager->RemoveTakeListener();
    }
}

void PCComponent::Interact() {
    if (!CanBeRemoved()) {
        return;
    }
    // The outline and the button listeners must go before the box is taken: with a box in the hand
    // `OnRay` returns at once and would leave them in place.
    OnRay(false);
    BoxPcComponent& box = _boxCreator->CreateBoxPCComponent(_config, Object());
    box.Open(0);
    _boxController->TakeObj(box, false);
    OnRemoveComponent.Raise(_config);
    VibrationController::CallVibration("PCComponent", engine::HapticPreset::Success);
}

void PCComponent::ScaleAnimation(bool active) {
    _currentSequence.Kill();
    if (active) {
        Object().SetActive(true);
    }
    // The colliders stay off after either animation. In this class only `MoveAnimation` switches
    // them on again.
    SetColliderState(false);
    const Vec3 target(active ? 1.0f : 0.0f);
    // Growing starts at scale 0, overshoots to 1.15 in 1/6 s and settles at 1 after another 1/3 s.
    // Shrinking starts at 1 and reaches 0 in the first step, as 0 * 1.15 is still 0; the second
    // step holds it there, and the object is switched off after 0.5 s.
    Object().SetLocalScale(Vec3(1) - target);
    _currentSequence = engine::Sequence(Object())
                           .Append(tween::Scale(Object(), target * 1.15f, 1.0f / 6))
                           .Append(tween::Scale(Object(), target, 1.0f / 3).SetEase(Ease::OutBack))
                           .OnComplete([this, active] {
                               if (!active) {
                                   Object().SetActive(false);
                               }
                           });
}

void PCComponent::MoveAnimation() {
    _currentSequence.Kill();
    // A killed `ScaleAnimation` can leave a scale between 0 and 1, so full size is set again. The
    // hop takes 0.4 s, and the colliders come on when it ends.
    Object().SetLocalScale(Vec3(1));
    Object().SetActive(true);
    const float height = Object().LocalPosition().y;
    _currentSequence = engine::Sequence(Object())
                           .Append(tween::MoveLocalY(Object(), height + 0.05f, 0.2f))
                           .Append(tween::MoveLocalY(Object(), height, 0.2f).SetEase(Ease::InQuad))
                           .OnComplete([this] { SetColliderState(true); });
}

void PCComponent::SetGhostMaterial(bool value) {
    if (value == _ghostMode) {
        return;
    }
    _ghostMode = value;
    for (std::size_t index = 0; index < _meshRenderer.size(); ++index) {
        const std::vector<engine::MaterialPtr>& own = _originalMaterialsMap[index];
        // Each material slot of a renderer has to be covered, so one with 3 materials gets 3
        // copies of the ghost material.
        _meshRenderer[index]->SetMaterials(value ? std::vector(own.size(), _ghostMat) : own);
    }
    // A change of mode in either direction leaves the screen off; a caller that wants it on must
    // ask for it after this.
    SetActiveIndicator(false);
}

void PCComponent::SetActiveIndicator(bool value) {
    if (!_gameplayScreen || !_table) {
        return;
    }
    // The screen needs an installed case as well as the request. Without a case it is switched off
    // and gets 0 stars.
    const PCComponentConfig* installedCase = _table->PC().GetConfigFromType(ComponentType::Case);
    _gameplayScreen->SetScreenActive(value && installedCase, _table->IsOccupied,
                                     installedCase ? installedCase->Stars() : 0);
}

void PCComponent::SetTable(Table& table) {
    _table = table;
}

bool PCComponent::IsOutOfReach() const {
    // A missing table counts as not busy here; `CanBeRemoved` refuses that case separately.
    const bool tableIsBusy = _table && (_table->IsOccupied || _table->HasGarbage());
    return _boxController->HasBox() || tableIsBusy || !TutorialManager::IsTutorialCompleted;
}

/// A button or the sale dialogue can outlast the component that it was offered for.
bool PCComponent::CanBeRemoved() const {
    return !IsOutOfReach() && _table && Shows(_table->PC().GetConfigFromType(_config->componentType()));
}

void PCComponent::SetColliderState(bool state) {
    for (engine::Collider* collider : _collider) {
        collider->SetEnabled(state);
    }
}

void PCComponent::ShowSellView() {
    _sellView->ShowPanel(_config, [this] { SellComponent(); });
}

void PCComponent::SellComponent() {
    // Checked when OK is pressed, since a customer may have been seated or a box picked up while
    // the dialogue was open. A refused sale pays nothing.
    if (CanBeRemoved()) {
        OnRemoveComponent.Raise(_config);
        _moneyManager->IncreaseMonney(_config->Price());
    }
}

} // namespace game
