/*
 * Shows each amount on a popup taken from a queue of idle ones, and animates it upwards from the
 * middle of the screen. `_popupPool` holds every popup made, `_availablePopups` only those not in
 * flight. A popup rejoins the queue when its sequence completes, so it is not reused while it is
 * still moving.
 */
#include "game/presentation/MoneyPopupManager.h"

#include "engine/device/Culture.h"
#include "engine/device/Screen.h"
#include "engine/scene/Scene.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiTweens.h"
#include "game/presentation/MoneyPopup.h"

namespace game {

void MoneyPopupManager::ShowMoneyPopup(float amount) {
    MoneyPopup& popup = GetPopupFromPool();
    const bool earned = amount > 0;
    // Only the plus is added here, as a negative number brings its own minus. Zero gets no sign
    // and is red.
    popup.TextComponent().SetText((earned ? "+" : "") + engine::Culture::General(amount) + "$");
    popup.TextComponent().SetColor(earned ? engine::colors::GREEN : engine::colors::RED);
    Fly(popup);
}

void MoneyPopupManager::InitializePool() {
    while (std::ssize(_popupPool) < POOL_SIZE) {
        CreatePopupObject();
    }
}

void MoneyPopupManager::CreatePopupObject() {
    ReturnToPool(*_popupPool.emplace_back(GetScene().Instantiate(_popupTemplate, _canvasTransform)));
}

MoneyPopup& MoneyPopupManager::GetPopupFromPool() {
    // With all popups in flight the pool grows past POOL_SIZE, and the new one stays in it for
    // later use.
    if (_availablePopups.empty()) {
        CreatePopupObject();
    }
    MoneyPopup& popup = *_availablePopups.front();
    _availablePopups.pop_front();
    popup.Object().SetActive(true);
    return popup;
}

void MoneyPopupManager::ReturnToPool(MoneyPopup& popup) {
    popup.Object().SetActive(false);
    _availablePopups.emplace_back(popup);
}

void MoneyPopupManager::Fly(MoneyPopup& popup) {
    using namespace engine::tween;
    using engine::Vec3;

    engine::SceneObject& object = popup.Object();
    engine::CanvasGroup& group = popup.CanvasGroup();
    const Vec3 start(glm::ivec3(engine::Screen::Width() / 2, engine::Screen::Height() / 2 + 5, 0));
    // A reused popup still has the place, scale and opacity its last flight ended with, so all
    // three are reset.
    object.SetPosition(start);
    object.SetLocalScale(Vec3(0));
    group.SetAlpha(0);

    // The last fade and shrink are delayed to end with the move: by default they begin 1.2 s and
    // 0.7 s into its 1.5 s. The move must therefore last at least as long as either.
    engine::Sequence(popup)
        .AppendInterval(_initialDelay)
        .Append(Fade(group, 1, _fadeDuration))
        .Join(Scale(object, Vec3(1.2f), _scaleUpDuration))
        .Append(Scale(object, Vec3(1), 0.3f * _scaleDownDuration))
        .Append(Move(object, start + engine::UP * _moveDistance, _moveDuration))
        .Join(Fade(group, 0, _fadeDuration).SetDelay(_moveDuration - _fadeDuration))
        .Join(Scale(object, Vec3(0.8f), _scaleDownDuration).SetDelay(_moveDuration - _scaleDownDuration))
        .OnComplete([this, &popup] { ReturnToPool(popup); });
}

} // namespace game
