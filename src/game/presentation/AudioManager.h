#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"

namespace engine {
class AudioSource;
}

namespace game {

/// The three sources of sound, and the settings that switch music and effects.
class AudioManager : public engine::Component {
public:
    // Set by the scene. Volumes run from 0 to 1.
    float _musicVolume = 1;
    float _sfxVolume = 1;
    float _footstemSfxVolume = 1;
    engine::Ref<engine::AudioSource> _musicSource;
    engine::Ref<engine::AudioSource> _sfxSource;
    engine::Ref<engine::AudioSource> _footstepSfxSource;

    /// `volumeScale` is added to the volume of the source, and so of every effect that still sounds.
    void PlaySfx(engine::AudioClip clip, float volumeScale = 0);
    void PlayFootstepSfx(engine::AudioClip clip, float volumeScale = 0);

    bool MusicOn() const;
    void SetMusicOn(bool on);
    bool SfxOn() const;
    void SetSfxOn(bool on);

private:
    void OnCreate() override { UpdateMusicState(); }
    void Play(engine::AudioSource& source, engine::AudioClip clip, float volume) const;
    void UpdateMusicState();
};

} // namespace game
