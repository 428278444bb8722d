#pragma once

#include "content/models/people/Skeleton.h"
#include "engine/animation/AnimationClip.h"

#include <functional>

namespace content {

/// A pose told the way one would tell an actor: where the hands and feet are, and how the spine bends. Knees and
/// elbows follow from that. Points and directions are in the space that the person stands in, angles in degrees.
struct Stance {
    using Vec3 = engine::Vec3;

    struct Arm {
        Vec3 wrist;
        Vec3 elbow;      ///< the way it points
        Vec3 fingers{0}; ///< the way they point; zero for in line with the forearm
        Vec3 palm{0};    ///< the way it faces
    };

    struct Leg {
        Vec3 footprint; ///< the point below the ankle while the foot is flat
        float tilt = 0; ///< above 0 onto the toes, below 0 onto the heel
        float splay = 0;
    };

    /// Standing at ease.
    Stance();

    Arm& ArmOn(float side) { return arms[side == skeleton::LEFT ? 0 : 1]; }
    Leg& LegOn(float side) { return legs[side == skeleton::LEFT ? 0 : 1]; }

    /// A point that goes with the chest, given from the joint at the waist. Bend the spine first.
    Vec3 OnChest(Vec3 point) const;
    /// Lets an arm hang from the shoulder, swung forward and bent by these angles. Bend the spine first.
    void Hang(float side, float swing, float bend);

    Vec3 hips;
    // Euler angles, each on top of the one before.
    Vec3 pelvis{0};
    Vec3 chest{0};
    Vec3 head{0};
    std::array<Arm, 2> arms;
    std::array<Leg, 2> legs;
};

/// One arm on its way to being another.
Stance::Arm Mix(const Stance::Arm& from, const Stance::Arm& to, float fraction);

/// Keys every bone from the stances at `keysPerSecond` moments a second.
engine::AnimationClip Perform(engine::AnimationClip clip, float keysPerSecond,
                              const std::function<Stance(float seconds)>& stanceAt);

} // namespace content
