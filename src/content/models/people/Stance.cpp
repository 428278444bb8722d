/*
 * Turns a pose given by hand and foot targets into bone rotations, and a run of poses into
 * animation keys. Perform samples a callback at even moments, and Solve works out each stance from
 * the hips up: the spine first, then the legs and arms, which Reach bends as triangles of two
 * bones. Solve's rotations are in the person's space, and Perform makes them relative to the
 * parent bone as it stores them. OnChest and Hang read the hips and spine as they are when called,
 * so those have to be set beforehand.
 */
#include "content/models/people/Stance.h"

#include <cmath>

namespace content {
namespace {

using namespace skeleton;
using engine::FromEuler;
using engine::Normalized;
using engine::Quat;
using engine::Vec3;

/// Each bone's rotation in the space that the person stands in.
using Rotations = std::array<Quat, BONE_COUNT>;

/// The rotation that hangs a bone along `down`, with its x axis as near to `across` as it can be.
Quat Hanging(Vec3 down, Vec3 across) {
    // A bone extends along its own -y, so y is the opposite of `down`. The cross products need
    // `across` and `down` not to be parallel.
    const Vec3 y = -Normalized(down);
    const Vec3 z = Normalized(glm::cross(across, y));
    return glm::quat_cast(glm::mat3(glm::cross(y, z), y, z));
}

struct Hinge {
    float upperLength;
    float lowerLength;
    float facing; ///< 1 for a joint that points forward at rest, -1 for backward
};

constexpr Hinge KNEE{THIGH_LENGTH, SHIN_LENGTH, 1};
constexpr Hinge ELBOW{UPPER_ARM_LENGTH, FOREARM_LENGTH, -1};

/// The rotations of a limb's two bones that span `reach`, or point along it if it is too far.
std::pair<Quat, Quat> Reach(const Hinge& hinge, Vec3 reach, Vec3 jointToward) {
    const auto [upper, lower, facing] = hinge;
    const Vec3 along = Normalized(reach);
    const Vec3 out = Normalized(jointToward - along * glm::dot(jointToward, along));
    // A target out of range is pulled in to just short of the limb's full length, so the two bones
    // still form a triangle.
    const float span = std::min(glm::length(reach), upper + lower - 0.0005f);
    // The law of cosines gives the joint's distance along the line: two bones of 0.4 that span 0.6
    // put it at 0.3, and about 0.26 out to the side. The max catches a target too near for bones
    // of unequal length, where the root would be of a negative number. `reach` must not be zero.
    const float toJoint = (upper * upper - lower * lower + span * span) / (2 * span);
    const Vec3 joint = along * toJoint + out * std::sqrt(std::max(upper * upper - toJoint * toJoint, 0.0f));
    // `facing` cancels the sign that a backward joint brings into the cross product, so knees and
    // elbows share one x axis at rest.
    const Vec3 axis = glm::cross(out, along) * facing;
    return {Hanging(joint, axis), Hanging(along * span - joint, axis)};
}

void PlaceLeg(Stance& stance, float side, Rotations& rotations) {
    const Stance::Leg& leg = stance.LegOn(side);
    const Quat heading = FromEuler({0, leg.splay * side, 0});
    const Quat foot = heading * FromEuler({leg.tilt, 0, 0});
    // A tilted foot rolls about its ball or heel, which stays where it lies when flat. At tilt 0
    // `foot` equals `heading`, the pivot cancels out and the ankle is ANKLE_HEIGHT above the
    // footprint.
    const Vec3 pivot(0, 0, leg.tilt > 0 ? BALL_AHEAD : -HEEL_BEHIND);
    const Vec3 ankle = leg.footprint + heading * pivot + foot * (Vec3(0, ANKLE_HEIGHT, 0) - pivot);

    const Bone thigh = OnSide(LEFT_THIGH, side);
    const Vec3 hip = stance.hips + rotations[HIPS] * JOINTS[thigh].offset;
    std::tie(rotations[thigh], rotations[OnSide(LEFT_SHIN, side)]) =
        Reach(KNEE, ankle - hip, heading * engine::FORWARD);
    rotations[OnSide(LEFT_FOOT, side)] = foot;
}

void PlaceArm(Stance& stance, float side, Rotations& rotations) {
    const Stance::Arm& arm = stance.ArmOn(side);
    const Bone upperArm = OnSide(LEFT_UPPER_ARM, side);
    Quat& forearm = rotations[OnSide(LEFT_FOREARM, side)];
    std::tie(rotations[upperArm], forearm) =
        Reach(ELBOW, arm.wrist - stance.OnChest(JOINTS[upperArm].offset), arm.elbow);
    rotations[OnSide(LEFT_HAND, side)] = engine::IsZero(arm.fingers) ? forearm : Hanging(arm.fingers, arm.palm * -side);
}

Rotations Solve(Stance stance) {
    Rotations rotations;
    // The limbs start from the hips and chest, so the spine comes first. Bones that hang from the
    // head get no value here, and Perform skips them.
    rotations[HIPS] = FromEuler(stance.pelvis);
    rotations[CHEST] = rotations[HIPS] * FromEuler(stance.chest);
    rotations[HEAD] = rotations[CHEST] * FromEuler(stance.head);
    for (const float side : {LEFT, RIGHT}) {
        PlaceLeg(stance, side, rotations);
        PlaceArm(stance, side, rotations);
    }
    return rotations;
}

} // namespace

Stance::Stance() : hips(0, HIP_HEIGHT - 0.002f, 0) {
    for (const float side : {LEFT, RIGHT}) {
        LegOn(side) = {.footprint = {0.105f * side, 0, -0.01f}, .splay = 9};
        Hang(side, -3, 16);
    }
}

Vec3 Stance::OnChest(Vec3 point) const {
    return hips + FromEuler(pelvis) * (JOINTS[CHEST].offset + FromEuler(chest) * point);
}

// The wrist is stored as a fixed point, so bending the spine later does not carry it along.
// Fingers and palm go back to zero, which leaves the hand in line with the forearm.
void Stance::Hang(float side, float swing, float bend) {
    const Quat upper = FromEuler({-swing, 0, 12 * side});
    const Vec3 toElbow = upper * Vec3(0, -UPPER_ARM_LENGTH, 0);
    const Vec3 toWrist = upper * FromEuler({-bend, 0, 0}) * Vec3(0, -FOREARM_LENGTH, 0);
    const Vec3 shoulder = JOINTS[OnSide(LEFT_UPPER_ARM, side)].offset;
    ArmOn(side) = {.wrist = OnChest(shoulder + toElbow + toWrist), .elbow = upper * -engine::FORWARD};
}

Stance::Arm Mix(const Stance::Arm& from, const Stance::Arm& to, float fraction) {
    return {engine::Lerp(from.wrist, to.wrist, fraction), engine::Lerp(from.elbow, to.elbow, fraction),
            engine::Lerp(from.fingers, to.fingers, fraction), engine::Lerp(from.palm, to.palm, fraction)};
}

engine::AnimationClip Perform(engine::AnimationClip clip, float keysPerSecond,
                              const std::function<Stance(float seconds)>& stanceAt) {
    std::vector<engine::AnimationClip::Key> hips;
    std::array<std::vector<engine::AnimationClip::OrientationKey>, BONE_COUNT> turns;
    const float steps = std::round(clip.Length() * keysPerSecond);
    for (float step = 0; step <= steps; ++step) {
        // Dividing by whole steps puts the last key exactly at the clip's end: 0.25 s at 10 keys a
        // second rounds to 3 steps and gives 4 keys. The clip must be long enough for at least one
        // step.
        const float time = clip.Length() * (step / steps);
        const Stance stance = stanceAt(time);
        const Rotations rotations = Solve(stance);
        hips.push_back({time, stance.hips});
        turns[HIPS].push_back({time, rotations[HIPS]});
        for (int bone = CHEST; bone < BONE_COUNT; ++bone) {
            // The face goes with the head.
            if (JOINTS[bone].parent != HEAD) {
                turns[bone].push_back({time, glm::inverse(rotations[JOINTS[bone].parent]) * rotations[bone]});
            }
        }
    }
    clip.Move(JOINTS[HIPS].name, std::move(hips));
    for (int bone = 0; bone < BONE_COUNT; ++bone) {
        clip.Orient(JOINTS[bone].name, turns[bone]);
    }
    return clip;
}

} // namespace content
