#pragma once

#include "engine/animation/Rig.h"
#include "engine/scene/Component.h"

#include <string_view>

namespace engine {

/// Plays one of a few named clips on request, without blending. The objects stay as the clip leaves them, and
/// deactivation cuts a clip short to its end.
class ClipPlayer : public Component {
public:
    /// The first is the default clip; there must be one.
    explicit ClipPlayer(std::vector<ClipPtr> clips) : _clips(std::move(clips)) {}

    const AnimationClip& DefaultClip() const { return *_clips.front(); }
    void Play() { Play(DefaultClip().Name()); }
    /// From its beginning. An unknown name is logged.
    void Play(std::string_view name);
    bool IsPlaying() const { return _playing.clip != nullptr; }

    /// Called by the scene in every frame.
    void Advance(float seconds);

private:
    void OnEnable() override;
    void OnDisable() override;

    std::vector<ClipPtr> _clips;
    Rig _rig;
    Rig::Binding _playing;
    float _time = 0;
    Rig::Pose _pose;
};

} // namespace engine
