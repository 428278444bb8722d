#pragma once

#include "engine/animation/AnimatorOverrideController.h"
#include "engine/animation/Rig.h"
#include "engine/scene/Component.h"

namespace engine {

/// Plays a controller's states on the objects at and below its own. What a state's clip does not animate rests in the
/// pose it was built in.
///
/// Disabling it, or deactivating its object, takes it back to its default parameters and state. While disabled it
/// leaves the objects where they are, for a tween or a ragdoll to move; they return to rest when it is enabled again
/// and when it is deactivated.
class Animator : public Component {
public:
    /// Raised with the name of each clip event that is passed.
    Event<std::string_view> OnEvent;
    /// How fast the clips play. Blends take their own time whatever it is.
    float Speed = 1;

    Animator() = default;
    explicit Animator(ControllerPtr controller);

    void SetController(std::shared_ptr<AnimatorOverrideController> controller);

    // An unknown parameter is logged.
    void SetBool(std::string_view name, bool value) { SetInteger(name, value ? 1 : 0); }
    void SetTrigger(std::string_view name) { SetInteger(name, 1); }
    void SetInteger(std::string_view name, int value);
    bool GetBool(std::string_view name) const { return GetInteger(name) != 0; }
    int GetInteger(std::string_view name) const;

    /// The state that is playing or being blended to; empty without a controller.
    std::string_view StateName() const;

    /// Called by the scene in every frame.
    void Advance(float seconds);

private:
    void OnEnable() override;
    void OnDisable() override;

    int FindParameter(std::string_view name) const;
    void Rewind();
    void BindClips();
    void TakeTransition(float seconds);
    void ShowPose();
    void RaiseEvents(const AnimationClip& clip, float from, float to);

    std::shared_ptr<AnimatorOverrideController> _controller;
    std::vector<int> _values;
    int _state = 0;
    float _stateTime = 0;
    float _blendSeconds = 0;
    float _blendTime = 0;

    Rig _rig;
    std::vector<Rig::Binding> _bindings; ///< one for each state
    int _boundRevision = 0;
    Rig::Pose _pose;
    Rig::Pose _blendFrom;
};

} // namespace engine
