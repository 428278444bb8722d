#pragma once

#include "engine/math/Math.h"
#include "engine/scene/Component.h"

namespace engine {
class Label;
}

namespace game {

/// A dollar amount that flies from one point to another as it fades, and then deactivates its own object.
class FloatingText : public engine::Component {
public:
    // Set by the scene.
    engine::Ref<engine::Label> textLabel;
    float moveDuration = 1; ///< seconds
    engine::Ref<engine::SceneObject> targetTransform;
    engine::Ref<engine::SceneObject> startPositionTransform;

    engine::Vec3 startPosition() const;
    void StartAnimation(float amound, engine::Action onComplete = {});

private:
    engine::Routine AnimateText(engine::Action onComplete);
    void Show(engine::Vec3 position, float opacity);
};

} // namespace game
