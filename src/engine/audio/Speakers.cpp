#include "engine/audio/Speakers.h"

#include "engine/audio/AudioSource.h"
#include "engine/storage/Files.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <array>
#include <map>
#include <memory>

namespace engine {
namespace {

constexpr int SAMPLE_RATE = 44100;
constexpr int BUFFER_SAMPLES = 1024;
constexpr int CHANNEL_COUNT = 24;

int MixerVolumeOf(const AudioSource& source) {
    return static_cast<int>(std::lround(source.Volume() * MIX_MAX_VOLUME));
}

} // namespace

/// The open mixer, which remembers whose sound each channel last played.
class Speakers::Device {
public:
    Device() { Mix_AllocateChannels(CHANNEL_COUNT); }
    Device(const Device&) = delete;
    Device& operator=(const Device&) = delete;
    ~Device() {
        _chunks.clear();
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    /// With every channel busy the sound is dropped; it would not be heard in that din.
    void Play(const AudioSource& source, AudioClip clip, bool looping) {
        Mix_Chunk* chunk = ChunkOf(clip);
        const int channel = Mix_GroupAvailable(-1);
        if (chunk && channel >= 0) {
            _owners[channel] = &source;
            Mix_Volume(channel, MixerVolumeOf(source));
            Mix_PlayChannel(channel, chunk, looping ? -1 : 0);
        }
    }

    template <class Visit>
    void ForChannelsOf(const AudioSource& source, Visit visit) {
        for (int channel = 0; channel < CHANNEL_COUNT; ++channel) {
            if (_owners[channel] == &source) {
                visit(channel);
            }
        }
    }

private:
    using Chunk = std::unique_ptr<Mix_Chunk, decltype(&Mix_FreeChunk)>;

    Mix_Chunk* ChunkOf(AudioClip clip) {
        const auto [entry, isNew] = _chunks.try_emplace(std::string(clip.name), nullptr, Mix_FreeChunk);
        if (isNew) {
            entry->second.reset(Mix_LoadWAV(AssetPath(fmt::format("sounds/{}.wav", clip.name)).c_str()));
            if (!entry->second) {
                Log::Error("Cannot load the sound {}: {}", clip.name, Mix_GetError());
            }
        }
        return entry->second.get();
    }

    std::map<std::string, Chunk> _chunks;
    std::array<const AudioSource*, CHANNEL_COUNT> _owners{};
};

Speakers::Speakers() = default;
Speakers::~Speakers() = default;

void Speakers::Open() {
    if (_device) {
        return;
    }
    const bool started = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    if (started && Mix_OpenAudio(SAMPLE_RATE, AUDIO_S16SYS, 2, BUFFER_SAMPLES) == 0) {
        _device = std::make_unique<Device>();
        return;
    }
    Log::Warning("There is no sound device, so the game is silent: {}", SDL_GetError());
    if (started) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
}

void Speakers::Play(const AudioSource& source, AudioClip clip, bool looping) {
    if (_device) {
        _device->Play(source, clip, looping);
    }
    OnPlay.Raise(clip);
}

void Speakers::Stop(const AudioSource& source) {
    if (_device) {
        _device->ForChannelsOf(source, Mix_HaltChannel);
    }
}

void Speakers::ApplyVolume(const AudioSource& source) {
    if (_device) {
        _device->ForChannelsOf(source, [&](int channel) { Mix_Volume(channel, MixerVolumeOf(source)); });
    }
}

void Speakers::SetPaused(const AudioSource& source, bool paused) {
    if (_device) {
        _device->ForChannelsOf(source, paused ? Mix_Pause : Mix_Resume);
    }
}

} // namespace engine
