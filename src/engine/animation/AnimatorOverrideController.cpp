/*
 * Keeps one pair of base clip and replacement for each state, so that a state's index leads
 * straight to the clip to play. The revision goes up with each call that applies overrides, even
 * one that matches nothing.
 */
#include "engine/animation/AnimatorOverrideController.h"

#include <algorithm>

namespace engine {

AnimatorOverrideController::AnimatorOverrideController(ControllerPtr base) : _base(std::move(base)) {
    for (const ClipPtr& clip : _base->States()) {
        _overrides.emplace_back(clip, nullptr);
    }
}

void AnimatorOverrideController::ApplyOverrides(const std::vector<ClipOverride>& overrides) {
    for (const auto& [base, replacement] : overrides) {
        const auto own = std::ranges::find(_overrides, base, &ClipOverride::first);
        if (own != _overrides.end()) {
            own->second = replacement;
        }
    }
    ++_revision;
}

const AnimationClip& AnimatorOverrideController::ClipOf(int state) const {
    // An empty replacement falls back to the base clip, so applying a null one undoes an override.
    const auto& [base, replacement] = _overrides[state];
    return replacement ? *replacement : *base;
}

} // namespace engine
