#pragma once

#include "engine/math/Math.h"

#include <array>

/// The one skeleton that everybody shares, so that every clip fits every body. It stands on the origin and faces +z;
/// at rest no bone is turned and the limbs hang straight down.
namespace content::skeleton {

/// Every bone comes after its parent, and every right one after its left twin.
enum Bone {
    HIPS,
    CHEST,
    HEAD,
    EYES,
    SMILE,
    SCOWL,
    LEFT_UPPER_ARM,
    RIGHT_UPPER_ARM,
    LEFT_FOREARM,
    RIGHT_FOREARM,
    LEFT_HAND,
    RIGHT_HAND,
    LEFT_THIGH,
    RIGHT_THIGH,
    LEFT_SHIN,
    RIGHT_SHIN,
    LEFT_FOOT,
    RIGHT_FOOT,
    BONE_COUNT
};

// Metres.
inline constexpr float UPPER_ARM_LENGTH = 0.25f;
inline constexpr float FOREARM_LENGTH = 0.225f;
inline constexpr float THIGH_LENGTH = 0.38f;
inline constexpr float SHIN_LENGTH = 0.385f;
inline constexpr float ANKLE_HEIGHT = 0.08f;
inline constexpr float HIP_HEIGHT = ANKLE_HEIGHT + SHIN_LENGTH + THIGH_LENGTH;
/// How far the heel lies behind the ankle, and the ball of the foot before it.
inline constexpr float HEEL_BEHIND = 0.06f;
inline constexpr float BALL_AHEAD = 0.14f;
/// The middle of the skull from the neck joint. The eyes are level with it.
inline constexpr engine::Vec3 SKULL_CENTRE{0, 0.165f, 0.01f};

/// An expression that is not being worn is shrunk into the skull.
inline constexpr engine::Vec3 HIDDEN_FACE{0.8f};
inline constexpr engine::Vec3 SHUT_EYES{1, 0.01f, 1};

struct Joint {
    const char* name;
    Bone parent; ///< the hips name themselves
    engine::Vec3 offset;
};

inline constexpr std::array<Joint, BONE_COUNT> JOINTS{{
    {"Hips", HIPS, {0, HIP_HEIGHT, 0}},
    {"Chest", HIPS, {0, 0.085f, 0}},
    {"Head", CHEST, {0, 0.435f, 0}},
    {"Eyes", HEAD, SKULL_CENTRE},
    {"Smile", HEAD, SKULL_CENTRE},
    {"Scowl", HEAD, SKULL_CENTRE},
    {"LeftUpperArm", CHEST, {-0.172f, 0.318f, 0}},
    {"RightUpperArm", CHEST, {0.172f, 0.318f, 0}},
    {"LeftForearm", LEFT_UPPER_ARM, {0, -UPPER_ARM_LENGTH, 0}},
    {"RightForearm", RIGHT_UPPER_ARM, {0, -UPPER_ARM_LENGTH, 0}},
    {"LeftHand", LEFT_FOREARM, {0, -FOREARM_LENGTH, 0}},
    {"RightHand", RIGHT_FOREARM, {0, -FOREARM_LENGTH, 0}},
    {"LeftThigh", HIPS, {-0.082f, 0, 0}},
    {"RightThigh", HIPS, {0.082f, 0, 0}},
    {"LeftShin", LEFT_THIGH, {0, -THIGH_LENGTH, 0}},
    {"RightShin", RIGHT_THIGH, {0, -THIGH_LENGTH, 0}},
    {"LeftFoot", LEFT_SHIN, {0, -SHIN_LENGTH, 0}},
    {"RightFoot", RIGHT_SHIN, {0, -SHIN_LENGTH, 0}},
}};

/// The sides of the body, as the sign of x.
inline constexpr float LEFT = -1;
inline constexpr float RIGHT = 1;

/// The twin of a left bone on that side.
constexpr Bone OnSide(Bone left, float side) {
    return side == LEFT ? left : static_cast<Bone>(left + 1);
}

} // namespace content::skeleton
