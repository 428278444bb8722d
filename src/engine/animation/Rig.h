#pragma once

#include "engine/animation/AnimationClip.h"
#include "engine/scene/Ref.h"

namespace engine {

class SceneObject;

/// The objects that a set of clips moves. They are looked up once, and rest in the pose they are first found in.
class Rig {
public:
    struct BonePose {
        Vec3 position;
        Quat rotation;
        Vec3 scale;
    };
    using Pose = std::vector<BonePose>;

    /// A clip with the bone of each of its tracks.
    struct Binding {
        const AnimationClip* clip = nullptr;
        std::vector<int> bones;
    };

    /// A track whose object is missing is logged and left out.
    Binding Bind(SceneObject& root, const AnimationClip& clip);

    const Pose& Rest() const { return _rest; }
    /// Sets what the clip animates and leaves the rest of `pose` alone.
    static void Sample(const Binding& binding, float time, Pose& pose);
    /// Writes the channels that any bound clip animates.
    void Show(const Pose& pose) const;
    /// Writes the whole rest pose, whoever has moved the bones.
    void Restore() const;

private:
    struct Bone {
        Ref<SceneObject> object;
        bool moves = false;
        bool turns = false;
        bool scales = false;
    };

    int BoneOf(SceneObject& object);

    std::vector<Bone> _bones;
    Pose _rest;
};

} // namespace engine
