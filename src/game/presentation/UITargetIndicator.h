#pragma once

#include "engine/math/Color.h"
#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace engine {
class Camera;
class CanvasGroup;
class Image;
class Rectangle;
} // namespace engine

namespace game {

/// A blinking marker that points the player at one object: on it while it is in view, and otherwise at the edge of the
/// screen with an arrow beside it.
class UITargetIndicator : public engine::Component {
public:
    // Set by the scene. Both images are anchored to the middle of the canvas.
    engine::Ref<engine::Image> _indicatorImage;
    /// Drawn pointing up.
    engine::Ref<engine::Image> _arrowImage;
    float _edgeBuffer = 50; ///< pixels
    float _arrowOffset = 5; ///< canvas units

    /// A clear colour stands for yellow.
    void Activate(engine::SceneObject* target, engine::Color color = engine::colors::CLEAR,
                  bool hideWhenVisible = true);
    /// Only if that is the current target.
    void Deactivate(const engine::SceneObject* target);
    engine::SceneObject* Target() const { return _target; }

private:
    void OnCreate() override;
    void LateUpdate() override;
    void OnDestroy() override { StopColorAnimation(); }

    void StartColorAnimation(engine::Color color);
    void StopColorAnimation();
    void UpdateIndicatorPosition();
    bool IsTargetVisible() const;
    engine::Vec2 ClampScreenPosition(engine::Vec2 point, engine::Vec2 direction) const;

    engine::Ref<engine::SceneObject> _target;
    engine::Ref<engine::Camera> _mainCamera;
    engine::Ref<engine::Rectangle> _indicatorRect;
    engine::Ref<engine::Rectangle> _arrowRect;
    engine::Ref<engine::Rectangle> _canvasRect;
    engine::Ref<engine::CanvasGroup> _canvasGroup;
    engine::Tween _colorIndicatorTween;
    engine::Tween _colorArrowTween;
    bool _hideWhenVisible = true;
};

} // namespace game
