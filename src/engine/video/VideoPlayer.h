#pragma once

#include "engine/render/Texture.h"
#include "engine/scene/Component.h"
#include "engine/video/VideoClip.h"

namespace engine {

/// Loops a clip into a texture, by game time. A frame is decoded only when the texture is drawn.
class VideoPlayer : public Component {
public:
    /// The texture takes the size of the clip.
    void SetTarget(TexturePtr target) { _target = std::move(target); }
    void SetClip(VideoClip clip) { _clip = clip; }
    VideoClip Clip() const { return _clip; }

    /// Starts the clip from its beginning.
    void Play();
    void Stop() { _playing = false; }
    bool IsPlaying() const { return _playing; }

private:
    void LateUpdate() override;

    TexturePtr _target;
    VideoClip _clip;
    bool _playing = false;
    float _seconds = 0;
    int _shownFrame = -1;
};

/// The first frame of a clip, as a picture.
TexturePtr StillOf(VideoClip clip);

} // namespace engine
