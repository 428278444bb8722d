#pragma once

#include "engine/animation/AnimationClip.h"

namespace content {

/// The speeds, in metres a second, at which the feet of the two gaits keep their grip.
inline constexpr float WALKING_SPEED = 1.5f;
inline constexpr float RUNNING_SPEED = WALKING_SPEED + 1;

/// What sets one person's walk apart. Angles are degrees.
struct Walk {
    float cycle = 0.8f; ///< seconds for two steps
    float armSwing = 24;
    float elbowBend = 24;
    float hipSway = 3;
    float shoulderRoll = 1.5f;
    float stoop = 3;
};

engine::ClipPtr WalkClip(const Walk& walk);
engine::ClipPtr RunClip();

} // namespace content
