#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Template.h"

#include <deque>

namespace game {

class MoneyPopup;

/// Lets every change of the balance rise from the middle of the screen. The popups are pooled.
class MoneyPopupManager : public engine::Component {
public:
    static constexpr int POOL_SIZE = 10;

    // Set by the scene. Durations are seconds.
    engine::Template<MoneyPopup> _popupTemplate;
    engine::Ref<engine::SceneObject> _canvasTransform;
    float _fadeDuration = 0.3f;
    float _moveDuration = 1.5f;
    float _moveDistance = 100; ///< pixels
    float _scaleUpDuration = 0.2f;
    float _scaleDownDuration = 0.8f;
    float _initialDelay = 0.1f;

    void ShowMoneyPopup(float amount);

private:
    void OnCreate() override { InitializePool(); }

    void InitializePool();
    void CreatePopupObject();
    MoneyPopup& GetPopupFromPool();
    void ReturnToPool(MoneyPopup& popup);
    void Fly(MoneyPopup& popup);

    std::vector<engine::Ref<MoneyPopup>> _popupPool;
    std::deque<engine::Ref<MoneyPopup>> _availablePopups;
};

} // namespace game
