#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Animator;
class NavigationAgent;
} // namespace engine

namespace content {

/// Adds to a skin what its clips cannot know: it slows the steps of someone who is held up, so that the feet keep
/// their grip, and shuts the eyes of someone who is knocked down.
class BodyLanguage : public engine::Component {
private:
    void OnCreate() override;
    void Update() override;
    float Pace() const;

    engine::Ref<engine::Animator> _animator;
    engine::Ref<engine::NavigationAgent> _agent;
    engine::Ref<engine::SceneObject> _eyes;
};

} // namespace content
