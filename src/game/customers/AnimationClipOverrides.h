#pragma once

#include "engine/animation/AnimatorOverrideController.h"

namespace game {

/// Pairs of a base clip and the clip to play in its place.
class AnimationClipOverrides : public std::vector<engine::ClipOverride> {
public:
    explicit AnimationClipOverrides(std::size_t capacity) { reserve(capacity); }

    void ApplyTo(engine::AnimatorOverrideController& controller) const { controller.ApplyOverrides(*this); }
};

} // namespace game
