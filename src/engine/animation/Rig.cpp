/*
 * Turns clips into movements of scene objects by way of bone indices. Binding finds the object of
 * each track and notes its rest pose, sampling fills a pose that the caller owns, and showing
 * copies that pose to the objects. Bones are appended and never removed, so indices in older
 * bindings stay valid, but a pose must have grown to the number of bones before it is sampled or
 * shown.
 */
#include "engine/animation/Rig.h"

#include "engine/scene/SceneObject.h"

#include <algorithm>

namespace engine {
namespace {

using Channel = AnimationClip::Channel;

constexpr int NO_BONE = -1;

} // namespace

Rig::Binding Rig::Bind(SceneObject& root, const AnimationClip& clip) {
    Binding binding{&clip, {}};
    for (const AnimationClip::Track& track : clip.Tracks()) {
        SceneObject* object = track.object.empty() ? &root : root.FindChild(track.object);
        if (!object) {
            Log::Error("The clip {} finds no {} below {}", clip.Name(), track.object, root.Name());
            // The placeholder keeps `bones` parallel to the clip's tracks, which `Sample` relies
            // on when it uses one index for both.
            binding.bones.push_back(NO_BONE);
            continue;
        }
        binding.bones.push_back(BoneOf(*object));
        Bone& bone = _bones[binding.bones.back()];
        // The flags add up over all the clips bound so far, so a bone that one clip moves and
        // another turns has both channels written.
        bone.moves |= track.channel == Channel::Position;
        bone.turns |= track.channel == Channel::Euler || track.channel == Channel::Orientation;
        bone.scales |= track.channel == Channel::Scale;
    }
    return binding;
}

void Rig::Sample(const Binding& binding, float time, Pose& pose) {
    for (std::size_t i = 0; i < binding.bones.size(); ++i) {
        if (binding.bones[i] == NO_BONE) {
            continue;
        }
        const AnimationClip::Track& track = binding.clip->Tracks()[i];
        BonePose& bone = pose[binding.bones[i]];
        const Vec3 value = track.At(time);
        switch (track.channel) {
        case Channel::Position:
            bone.position = value;
            break;
        case Channel::Euler:
            bone.rotation = FromEuler(value);
            break;
        case Channel::Orientation:
            // The value is a rotation vector: its direction is the axis and its length the angle
            // in radians, so (0, 0, 1.57) is about a quarter turn around z. Zero has no direction
            // to normalize and is handled apart.
            bone.rotation = IsZero(value) ? NO_ROTATION : glm::angleAxis(glm::length(value), glm::normalize(value));
            break;
        case Channel::Scale:
            bone.scale = value;
            break;
        }
    }
}

void Rig::Show(const Pose& pose) const {
    for (std::size_t i = 0; i < _bones.size(); ++i) {
        const Bone& bone = _bones[i];
        SceneObject* object = bone.object;
        if (object && bone.moves) {
            object->SetLocalPosition(pose[i].position);
        }
        if (object && bone.turns) {
            object->SetLocalRotation(pose[i].rotation);
        }
        if (object && bone.scales) {
            object->SetLocalScale(pose[i].scale);
        }
    }
}

void Rig::Restore() const {
    for (std::size_t i = 0; i < _bones.size(); ++i) {
        if (SceneObject* object = _bones[i].object) {
            object->SetLocalPosition(_rest[i].position);
            object->SetLocalRotation(_rest[i].rotation);
            object->SetLocalScale(_rest[i].scale);
        }
    }
}

int Rig::BoneOf(SceneObject& object) {
    const auto known = std::ranges::find(_bones, &object, [](const Bone& bone) { return bone.object.Get(); });
    // Taken before the push, which invalidates the iterator. For an unknown object it is the old
    // size, which is where the new bone lands: with three bones known, the fourth gets 3.
    const int index = static_cast<int>(known - _bones.begin());
    if (known == _bones.end()) {
        _bones.push_back({object});
        _rest.push_back({object.LocalPosition(), object.LocalRotation(), object.LocalScale()});
    }
    return index;
}

} // namespace engine
