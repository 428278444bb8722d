/*
 * Plays effects and music according to two switches kept in the preferences. Effects read their
 * switch at every play, so SetSfxOn has nothing more to update, while music runs on and must be
 * started or stopped by UpdateMusicState.
 */
#include "game/presentation/AudioManager.h"

#include "engine/audio/AudioSource.h"
#include "engine/storage/Preferences.h"

namespace game {
namespace {

constexpr std::string_view MUSIC_KEY = "Music";
constexpr std::string_view SFX_KEY = "SFX";

} // namespace

void AudioManager::PlaySfx(engine::AudioClip clip, float volumeScale) {
    // The scale is an offset: a volume of 0.8 with -0.3 plays at 0.5, and the default 0 leaves it
    // unchanged.
    Play(*_sfxSource, clip, _sfxVolume + volumeScale);
}

void AudioManager::PlayFootstepSfx(engine::AudioClip clip, float volumeScale) {
    Play(*_footstepSfxSource, clip, _footstemSfxVolume + volumeScale);
}

bool AudioManager::MusicOn() const {
    // The default of 1 means music is on until the player switches it off.
    return engine::Preferences::Current().GetInt(MUSIC_KEY, 1) == 1;
}

void AudioManager::SetMusicOn(bool on) {
    engine::Preferences::Current().SetInt(MUSIC_KEY, on ? 1 : 0);
    // Reads the setting back, so it must follow the write.
    UpdateMusicState();
}

bool AudioManager::SfxOn() const {
    return engine::Preferences::Current().GetInt(SFX_KEY, 1) == 1;
}

void AudioManager::SetSfxOn(bool on) {
    engine::Preferences::Current().SetInt(SFX_KEY, on ? 1 : 0);
}

void AudioManager::Play(engine::AudioSource& source, engine::AudioClip clip, float volume) const {
    if (clip && SfxOn()) {
        source.PlayOneShot(clip);
        source.SetVolume(volume);
    }
}

void AudioManager::UpdateMusicState() {
    if (!_musicSource) {
        return;
    }
    _musicSource->SetVolume(_musicVolume);
    if (!MusicOn()) {
        _musicSource->Stop();
    } else if (!_musicSource->IsPlaying()) {
        _musicSource->Play();
    }
}

} // namespace game
