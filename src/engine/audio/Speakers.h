#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/scene/Ambient.h"
#include "engine/scene/Event.h"

namespace engine {

class AudioSource;

/// The mixer behind every `AudioSource`. It is silent until it is opened.
class Speakers : public Ambient<Speakers> {
public:
    /// Raised for every clip that starts, heard or not.
    Event<AudioClip> OnPlay;

    Speakers();
    ~Speakers();

    /// Opens the sound device. Without one it logs a warning and stays silent.
    void Open();

private:
    friend class AudioSource;
    class Device;

    void Play(const AudioSource& source, AudioClip clip, bool looping);
    void Stop(const AudioSource& source);
    void ApplyVolume(const AudioSource& source);
    void SetPaused(const AudioSource& source, bool paused);

    std::unique_ptr<Device> _device;
};

} // namespace engine
