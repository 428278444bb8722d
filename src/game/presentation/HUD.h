#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace engine {
class CanvasGroup;
}

namespace game {

/// The head-up display as a whole, which makes way for the shop.
class HUD : public engine::Component {
public:
    // Set by the scene.
    engine::Ref<engine::CanvasGroup> _canvasGroup;
    float _tweenDuration = 0.5f; ///< seconds

    void Show();
    void Hide();

private:
    engine::Tween _fade;
};

} // namespace game
