/*
 * Matches the animator's speed to the agent's real movement each frame, and shuts the eyes while
 * the animator is disabled.
 */
#include "content/templates/BodyLanguage.h"

#include "content/models/people/Skeleton.h"
#include "engine/animation/Animator.h"
#include "engine/navigation/NavigationAgent.h"
#include "engine/scene/SceneObject.h"

namespace content {
namespace {

/// Slower than this, a step would hang in the air.
constexpr float SLOWEST_PACE = 0.35f;

} // namespace

void BodyLanguage::OnCreate() {
    _animator = Object().Get<engine::Animator>();
    _agent = Object().FindAbove<engine::NavigationAgent>();
    _eyes = Object().FindChild(skeleton::JOINTS[skeleton::EYES].name);
}

void BodyLanguage::Update() {
    if (_animator->IsEnabled()) {
        _animator->Speed = Pace();
    } else {
        _eyes->SetLocalScale(skeleton::SHUT_EYES);
    }
}

float BodyLanguage::Pace() const {
    // Clips other than the walk, and people without an agent, play at normal speed.
    if (!_agent || !_animator->GetBool("Walk")) {
        return 1;
    }
    // Half the agent's full speed gives 0.5; a tenth gives 0.35.
    return std::max(glm::length(_agent->Velocity()) / _agent->Speed, SLOWEST_PACE);
}

} // namespace content
