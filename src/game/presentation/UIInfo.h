#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Sprite.h"

namespace engine {
class CanvasGroup;
class Image;
class Label;
} // namespace engine

namespace game {

/// The panel that names what the crosshair rests on.
class UIInfo : public engine::Component {
public:
    // Set by the scene.
    engine::Ref<engine::Label> _text;
    engine::Ref<engine::Image> _image;

    void ShowInfo(std::string text, engine::Sprite sprite);
    void Hide() { AnimateTo(0); }
    /// Shows while the crosshair is on the thing, and hides when it has left.
    void FollowRay(bool isRay, std::string text, engine::Sprite sprite);

private:
    static constexpr float tweenDuration = 0.2f; ///< seconds

    void OnCreate() override;
    void AnimateTo(float presence);

    engine::Ref<engine::CanvasGroup> _canvasGroup;
};

} // namespace game
