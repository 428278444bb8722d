#include "content/models/people/Gaits.h"

#include "content/models/people/Rhythm.h"
#include "content/models/people/Stance.h"

namespace content {
namespace {

using namespace skeleton;
using engine::AnimationClip;

constexpr float KEYS_PER_SECOND = 40;

struct Stride {
    float length;   ///< metres that the body travels in a cycle
    float grounded; ///< the share of the cycle that a foot is down
    float landing;  ///< metres before the hips at which it comes down
    float lift;     ///< metres
    float heelTilt; ///< degrees as it lands
    float toeTilt;  ///< degrees as it pushes off
};

/// The right foot lands at phase 0. While a foot is down its footprint runs back exactly as fast as the body goes on.
Stance::Leg Step(const Stride& stride, float side, float phase) {
    phase = glm::fract(phase + (side == LEFT ? 0.5f : 0));
    Stance::Leg leg{.footprint = {0.075f * side, 0, stride.landing - stride.length * phase}, .splay = 4};
    if (phase < stride.grounded) {
        const float down = phase / stride.grounded;
        const float pushOff = std::max(down - 0.55f, 0.0f) / 0.45f;
        leg.tilt = stride.toeTilt * pushOff * pushOff - stride.heelTilt * (1 - glm::smoothstep(0.0f, 0.25f, down));
    } else {
        const float swing = (phase - stride.grounded) / (1 - stride.grounded);
        leg.footprint.z += stride.length * glm::smoothstep(0.0f, 1.0f, swing);
        leg.footprint.y = stride.lift * Sway(swing, 2) * (1.4f - swing);
        leg.tilt = glm::mix(stride.toeTilt, -stride.heelTilt, glm::smoothstep(0.1f, 0.95f, swing));
    }
    return leg;
}

/// The legs and the swing that goes with them; `twist` is 1 as the right foot lands.
void AddStride(Stance& stance, const Stride& stride, const Walk& walk, float phase) {
    const float twist = Sway(phase + 0.25f);
    const float overFoot = Sway(phase);
    stance.hips.x = 0.012f * overFoot;
    // The hip over the standing leg keeps its height, and the other one drops.
    stance.hips.y -= JOINTS[RIGHT_THIGH].offset.x * glm::radians(walk.hipSway) * overFoot * overFoot;
    stance.pelvis = {walk.stoop / 2, -7 * twist, walk.hipSway * overFoot};
    stance.chest = {walk.stoop / 2, 13 * twist, -(walk.hipSway + walk.shoulderRoll) * overFoot};
    stance.head = {-walk.stoop * 0.8f + 1.5f * Sway(phase, 0.5f), -5 * twist, walk.shoulderRoll * overFoot / 2};
    for (const float side : {LEFT, RIGHT}) {
        stance.LegOn(side) = Step(stride, side, phase);
        // The forearm trails the shoulder a little.
        stance.Hang(side, -side * twist * walk.armSwing - walk.elbowBend / 5,
                    walk.elbowBend - side * Sway(phase + 0.18f) * 13);
    }
}

} // namespace

engine::ClipPtr WalkClip(const Walk& walk) {
    const float length = WALKING_SPEED * walk.cycle;
    const Stride stride{length, 0.56f, length * 0.255f, 0.05f, 20, 42};
    // The hips are lowest with both feet down, and the lower the longer the step.
    const float dip = 0.021f * length * length;
    const auto stanceAt = [&](float seconds) {
        const float phase = seconds / walk.cycle;
        Stance stance;
        stance.hips.y = HIP_HEIGHT - 0.006f - dip * (1 + Sway(phase + 0.125f, 0.5f)) / 2;
        AddStride(stance, stride, walk, phase);
        return stance;
    };
    return Perform({"Walk", walk.cycle, AnimationClip::Wrap::Loop}, KEYS_PER_SECOND, stanceAt).Share();
}

engine::ClipPtr RunClip() {
    constexpr Walk RUN{.cycle = 0.62f, .armSwing = 42, .elbowBend = 88, .hipSway = 2, .stoop = 15};
    constexpr Stride STRIDE{RUNNING_SPEED * RUN.cycle, 0.36f, 0.22f, 0.2f, 8, 40};
    constexpr float CYCLES = 5;
    const auto stanceAt = [&](float seconds) {
        const float phase = seconds / RUN.cycle;
        Stance stance;
        stance.hips.y = HIP_HEIGHT - 0.035f - 0.028f * Sway(phase - 0.04f, 0.5f);
        AddStride(stance, STRIDE, RUN, phase);
        // A guilty look over the shoulder.
        stance.head.y += 75 * During(phase, 2.5f, 4.3f, 0.5f);
        return stance;
    };
    return Perform({"Run", CYCLES * RUN.cycle, AnimationClip::Wrap::Loop}, KEYS_PER_SECOND, stanceAt).Share();
}

} // namespace content
