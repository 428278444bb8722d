/*
 * Binds the requested clip to objects below its own, then samples it into a pose that outlives the
 * clip and writes that pose out. The scene's animation system holds the player while it is
 * enabled.
 */
#include "engine/animation/ClipPlayer.h"

#include "engine/animation/AnimationSystem.h"
#include "engine/scene/Scene.h"

#include <algorithm>

namespace engine {

void ClipPlayer::Play(std::string_view name) {
    const auto clip = std::ranges::find(_clips, name, &AnimationClip::Name);
    if (clip == _clips.end()) {
        Log::Error("{} has no clip {}", Object().Name(), name);
        return;
    }
    // Binding may add bones to the rig, so it comes before the pose is lengthened to match.
    _playing = _rig.Bind(Object(), **clip);
    _time = 0;
    // Bones that an earlier clip moved stay where it left them.
    _pose.insert(_pose.end(), _rig.Rest().begin() + std::ssize(_pose), _rig.Rest().end());
}

void ClipPlayer::Advance(float seconds) {
    if (!IsPlaying()) {
        return;
    }
    const AnimationClip& clip = *_playing.clip;
    _time += seconds;
    Rig::Sample(_playing, clip.TimeAfter(_time), _pose);
    _rig.Show(_pose);
    if (!clip.Loops() && _time >= clip.Length()) {
        _playing = {};
    }
}

void ClipPlayer::OnEnable() {
    GetScene().GetSystem<AnimationSystem<ClipPlayer>>().Add(*this);
}

void ClipPlayer::OnDisable() {
    GetScene().GetSystem<AnimationSystem<ClipPlayer>>().Remove(*this);
    // Advancing by the whole length reaches the end from any time, which writes the last pose and
    // clears the binding.
    if (IsPlaying() && !_playing.clip->Loops()) {
        Advance(_playing.clip->Length());
    }
}

} // namespace engine
