/*
 * Plays one state of a controller at a time and blends into the next. Setters only store values;
 * Advance acts on them, first binding clips if needed, then taking at most one transition, moving
 * the state's time, showing the pose and raising events. Parameters, states and bindings are all
 * reached by index into the controller's lists, so they are reset together when the controller
 * changes.
 */
#include "engine/animation/Animator.h"

#include "engine/animation/AnimationSystem.h"
#include "engine/scene/Scene.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace engine {
namespace {

constexpr int NONE = AnimatorController::NONE;

/// Whether the clip ends, or ends a round, between the two times.
bool Ends(const AnimationClip& clip, float from, float to) {
    // With a length of 2, going from 1.9 to 2.1 ends a round. A clip that plays once counts as
    // ended in every later frame too, so a waiting transition can still be taken when its
    // conditions come true late.
    return clip.Loops() ? std::floor(to / clip.Length()) > std::floor(from / clip.Length()) : to >= clip.Length();
}

} // namespace

Animator::Animator(ControllerPtr controller) {
    SetController(std::make_shared<AnimatorOverrideController>(std::move(controller)));
}

void Animator::SetController(std::shared_ptr<AnimatorOverrideController> controller) {
    _controller = std::move(controller);
    // Empty bindings make the next Advance bind the new controller's clips.
    _bindings.clear();
    Rewind();
}

void Animator::SetInteger(std::string_view name, int value) {
    if (const int index = FindParameter(name); index != NONE) {
        _values[index] = value;
    }
}

int Animator::GetInteger(std::string_view name) const {
    const int index = FindParameter(name);
    return index == NONE ? 0 : _values[index];
}

std::string_view Animator::StateName() const {
    return _controller ? _controller->Base().States()[_state]->Name() : std::string_view();
}

void Animator::Advance(float seconds) {
    if (!_controller) {
        return;
    }
    if (_bindings.empty() || _boundRevision != _controller->Revision()) {
        BindClips();
    }
    // Taken before the time moves, so a new state starts at 0 and still receives this frame's
    // seconds.
    TakeTransition(seconds * Speed);
    const float before = std::exchange(_stateTime, _stateTime + seconds * Speed);
    _blendTime += seconds;
    ShowPose();
    RaiseEvents(*_bindings[_state].clip, before, _stateTime);
}

void Animator::OnEnable() {
    GetScene().GetSystem<AnimationSystem<Animator>>().Add(*this);
    _rig.Restore();
    _pose = _rig.Rest();
}

void Animator::OnDisable() {
    GetScene().GetSystem<AnimationSystem<Animator>>().Remove(*this);
    Rewind();
    if (!Object().IsActive()) {
        _rig.Restore();
    }
}

int Animator::FindParameter(std::string_view name) const {
    const int index = _controller ? _controller->Base().ParameterIndex(name) : NONE;
    if (index == NONE) {
        Log::Warning("The animator of {} has no parameter {}", Object().Name(), name);
    }
    return index;
}

void Animator::Rewind() {
    _values.assign(_controller ? _controller->Base().Parameters().size() : 0, 0);
    _state = 0;
    _stateTime = 0;
    // A blend of no length is already over, so ShowPose will not mix in an old pose.
    _blendSeconds = 0;
}

void Animator::BindClips() {
    _bindings.clear();
    for (int state = 0; state < std::ssize(_controller->Base().States()); ++state) {
        _bindings.push_back(_rig.Bind(Object(), _controller->ClipOf(state)));
    }
    _boundRevision = _controller->Revision();
    // The pose and blend start afresh, because ShowPose reads _blendFrom by the indices of _pose
    // and a pose from earlier bindings may not match.
    _pose = _rig.Rest();
    _blendSeconds = 0;
}

void Animator::TakeTransition(float seconds) {
    const auto holds = [this](std::pair<int, int> condition) { return _values[condition.first] == condition.second; };
    const AnimatorController& controller = _controller->Base();
    // Transitions are tried in the order they were added, and the first that fits wins.
    for (const AnimatorController::Transition& transition : controller.Transitions()) {
        // One from any state must not lead to the current state, or it would restart it in each
        // frame while its conditions hold. One that names its own state as the source may.
        const bool leavesHere = transition.from == NONE ? transition.to != _state : transition.from == _state;
        if (!leavesHere || !std::ranges::all_of(transition.conditions, holds) ||
            (transition.waitsForEnd && !Ends(*_bindings[_state].clip, _stateTime, _stateTime + seconds))) {
            continue;
        }
        // Only triggers named by the transition taken are used up; others stay set until their
        // turn comes.
        for (const auto& [parameter, value] : transition.conditions) {
            if (controller.Parameters()[parameter].isTrigger) {
                _values[parameter] = 0;
            }
        }
        const AnimationClip& left = *_bindings[_state].clip;
        const float leftAt = std::exchange(_stateTime, 0.0f);
        _state = transition.to;
        _blendSeconds = transition.blendSeconds;
        _blendTime = 0;
        // Starting from the last pose, even one halfway through a blend, avoids a jump.
        _blendFrom = _pose;
        // For a clip of length 1 left at 0.9, this raises the events from 0.9 up to 1.
        if (transition.waitsForEnd) {
            // A long frame must not swallow the clip's last events.
            RaiseEvents(left, left.TimeAfter(leftAt), left.Length());
        }
        return;
    }
}

void Animator::ShowPose() {
    const Rig::Binding& binding = _bindings[_state];
    _pose = _rig.Rest();
    Rig::Sample(binding, binding.clip->TimeAfter(_stateTime), _pose);
    if (_blendTime < _blendSeconds) {
        const float weight = glm::smoothstep(0.0f, _blendSeconds, _blendTime);
        for (std::size_t i = 0; i < _pose.size(); ++i) {
            const Rig::BonePose& from = _blendFrom[i];
            _pose[i] = {Lerp(from.position, _pose[i].position, weight),
                        glm::slerp(from.rotation, _pose[i].rotation, weight), Lerp(from.scale, _pose[i].scale, weight)};
        }
    }
    // Events raised by TakeTransition may have disabled the animator, and the objects must then be
    // left alone.
    if (IsRunning()) {
        _rig.Show(_pose);
    }
}

void Animator::RaiseEvents(const AnimationClip& clip, float from, float to) {
    const int firstRound = clip.Loops() ? static_cast<int>(from / clip.Length()) : 0;
    const int lastRound = clip.Loops() ? static_cast<int>(to / clip.Length()) : 0;
    for (int round = firstRound; round <= lastRound; ++round) {
        for (const AnimationClip::Cue& cue : clip.Events()) {
            const float time = static_cast<float>(round) * clip.Length() + cue.time;
            // The start counts and the end does not, so a cue on the border of two frames is
            // raised once, in the later one. With length 2 and a cue at 0.5, going from 1.9 to 2.6
            // raises it at 2.5. A handler may disable the animator, which silences the remaining
            // cues.
            if (from <= time && time < to && IsRunning()) {
                OnEvent.Raise(cue.name);
            }
        }
    }
}

} // namespace engine
