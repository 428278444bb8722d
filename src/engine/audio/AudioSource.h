#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"

namespace engine {

/// Plays sounds, with no place in space and one volume for them all. They stop when it is disabled, and wait while
/// the application is paused.
class AudioSource : public Component {
public:
    AudioSource() = default;
    /// A source whose `Play` loops this clip.
    explicit AudioSource(AudioClip loop) : _loop(loop) {}

    /// Starts the loop from its beginning.
    void Play();
    /// Ends the loop and every one-shot.
    void Stop();
    /// Whether the loop runs.
    bool IsPlaying() const { return _playing; }

    /// Plays a clip once, over whatever else sounds.
    void PlayOneShot(AudioClip clip);

    float Volume() const { return _volume; }
    /// Held to 0..1. Applies to what is already sounding too.
    void SetVolume(float volume);

private:
    void OnDisable() override { Stop(); }
    void OnPause(bool paused) override;

    AudioClip _loop;
    float _volume = 1;
    bool _playing = false;
};

} // namespace engine
