#pragma once

#include "engine/animation/AnimatorController.h"

namespace engine {

/// A base clip and the clip that is played in its place, or none.
using ClipOverride = std::pair<ClipPtr, ClipPtr>;

/// A shared controller with some of its clips replaced. Animators that use it follow later changes too.
class AnimatorOverrideController {
public:
    explicit AnimatorOverrideController(ControllerPtr base);

    const AnimatorController& Base() const { return *_base; }
    /// One pair for each state of the base, in its order.
    const std::vector<ClipOverride>& Overrides() const { return _overrides; }
    /// Pairs whose base clip the controller does not have are ignored.
    void ApplyOverrides(const std::vector<ClipOverride>& overrides);

    const AnimationClip& ClipOf(int state) const;
    /// Changes whenever the overrides do.
    int Revision() const { return _revision; }

private:
    ControllerPtr _base;
    std::vector<ClipOverride> _overrides;
    int _revision = 0;
};

} // namespace engine
