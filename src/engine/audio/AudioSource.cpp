/*
 * Forwards a component's requests to the current speakers, passing itself so that they can find
 * its sounds. The flag here follows the loop alone, not one-shots.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/Speakers.h"

#include <algorithm>

namespace engine {

void AudioSource::Play() {
    if (_playing) {
        Stop();
    }
    if (_loop) {
        _playing = true;
        Speakers::Current().Play(*this, _loop, true);
    }
}

void AudioSource::Stop() {
    _playing = false;
    Speakers::Current().Stop(*this);
}

void AudioSource::PlayOneShot(AudioClip clip) {
    if (clip) {
        Speakers::Current().Play(*this, clip, false);
    }
}

void AudioSource::SetVolume(float volume) {
    _volume = std::clamp(volume, 0.0f, 1.0f);
    // The speakers read the volume back from this source, so it is stored first.
    Speakers::Current().ApplyVolume(*this);
}

void AudioSource::OnPause(bool paused) {
    Speakers::Current().SetPaused(*this, paused);
}

} // namespace engine
