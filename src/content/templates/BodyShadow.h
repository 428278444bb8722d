#pragma once

#include "engine/scene/Component.h"

namespace content {

/// Keeps its object, which casts a person's shadow, on the floor below the hips, wherever a fall takes them.
class BodyShadow : public engine::Component {
public:
    /// The hips have the same parent as this object.
    explicit BodyShadow(engine::Ref<engine::SceneObject> hips) : _hips(std::move(hips)) {}

private:
    void LateUpdate() override;

    engine::Ref<engine::SceneObject> _hips;
};

} // namespace content
