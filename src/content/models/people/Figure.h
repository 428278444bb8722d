#pragma once

#include "content/models/people/Loft.h"
#include "content/models/people/Skeleton.h"

namespace content {

/// Half widths and half depths of a trunk, in metres.
struct Physique {
    float chest;
    float waist;
    float hips;
    float chestDepth;
    float bellyDepth;
    float limbs; ///< thickness, 1 being ordinary
};

namespace physiques {
inline constexpr Physique SLIM{0.158f, 0.145f, 0.166f, 0.105f, 0.1f, 0.94f};
inline constexpr Physique ORDINARY{0.172f, 0.166f, 0.172f, 0.118f, 0.116f, 1.04f};
inline constexpr Physique CURVY{0.152f, 0.128f, 0.174f, 0.124f, 0.095f, 0.92f};
inline constexpr Physique STOUT{0.196f, 0.212f, 0.196f, 0.142f, 0.165f, 1.18f};
} // namespace physiques

/// A finished body: one mesh for each bone, in that bone's space.
struct Body {
    std::array<MeshPtr, skeleton::BONE_COUNT> meshes;
    Physique physique;

    /// The skeleton's offset, with the shoulders as far apart as this body's.
    Vec3 JointOffset(skeleton::Bone bone) const;
};

/// A person being modelled: `Face.h`, `Hair.h`, `Clothes.h` and `Accessories.h` add to it.
struct Figure {
    /// Begins with the bare head, neck and hands.
    Figure(const Physique& build, Color skinTone);

    Body Build() const;

    Physique physique;
    Color skin;
    Loft skull;
    Loft trunk; ///< as its clothes lie

    // About the middle of the skull.
    Model head;
    Model eyes;
    Model smile;
    Model scowl;

    // About their joints. Limbs are the right ones, and are mirrored for the left.
    Model hips;
    Model chest;
    Model upperArm;
    Model forearm;
    Model hand;
    Model thigh;
    Model shin;
    Model foot;
};

} // namespace content
