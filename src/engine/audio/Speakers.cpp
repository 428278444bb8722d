#include "engine/audio/Speakers.h"

#include "engine/audio/AudioSource.h"
#include "engine/audio/Dynamics.h"
#include "engine/storage/Files.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <array>
#include <map>
#include <memory>
#include <mutex>
#include <optional>

namespace engine {
namespace {

constexpr int SAMPLE_RATE = 44100;
constexpr int BUFFER_SAMPLES = 1024;
constexpr int CHANNEL_COUNT = 24;
/// Time enough for a stopped sound to fade.
constexpr int STOP_MILLISECONDS = 100;

std::span<float> SamplesOf(void* buffer, int bytes) {
    return {static_cast<float*>(buffer), static_cast<std::size_t>(bytes) / sizeof(float)};
}

/// What one channel of the mixer plays. The mixer's own volume, pause and halt cut in at once, which clicks, so they
/// wait here until the sound has faded.
class Voice {
public:
    void Start(int channel, const AudioSource& source, Mix_Chunk& chunk, bool looping) {
        {
            const std::scoped_lock lock(_mutex);
            _state = State::Playing;
            _volume = source.Volume();
            // A loop has no silence to begin with, so it fades in.
            _fader = looping ? std::optional(Fader(0)) : std::nullopt;
        }
        _channel = channel;
        _source = &source;
        Mix_UnregisterAllEffects(channel);
        Mix_RegisterEffect(channel, Process, nullptr, this);
        Mix_PlayChannel(channel, &chunk, looping ? -1 : 0);
    }

    bool BelongsTo(const AudioSource& source) const { return _source == &source; }

    void SetVolume(float volume) {
        const std::scoped_lock lock(_mutex);
        _volume = volume;
    }

    void SetPaused(bool paused) { Enter(paused ? State::Paused : State::Playing); }

    void Stop() {
        Enter(State::Stopped);
        Mix_ExpireChannel(_channel, STOP_MILLISECONDS);
        _source = nullptr;
    }

private:
    enum class State { Playing, Paused, Stopped };

    void Enter(State state) {
        {
            const std::scoped_lock lock(_mutex);
            _state = state;
        }
        if (state != State::Paused) {
            Mix_Resume(_channel);
        }
    }

    /// Runs on the mixer's thread, which holds the mixer's lock: nobody else may call the mixer while holding ours.
    static void Process(int channel, void* buffer, int bytes, void* self) {
        Voice& voice = *static_cast<Voice*>(self);
        const std::scoped_lock lock(voice._mutex);
        if (!voice._fader) {
            voice._fader.emplace(voice._volume);
        }
        voice._fader->Apply(SamplesOf(buffer, bytes), voice._state == State::Playing ? voice._volume : 0);
        if (voice._state == State::Paused && voice._fader->IsSilent()) {
            Mix_Pause(channel);
        }
    }

    int _channel = 0;
    const AudioSource* _source = nullptr;

    std::mutex _mutex;
    State _state = State::Stopped;
    float _volume = 0;
    /// None until the first buffer, so that a volume set right after the start holds from the first sample.
    std::optional<Fader> _fader;
};

} // namespace

/// The open mixer.
class Speakers::Device {
public:
    Device() {
        Mix_AllocateChannels(CHANNEL_COUNT);
        Mix_SetPostMix([](void* limiter, Uint8* buffer,
                          int bytes) { static_cast<Limiter*>(limiter)->Apply(SamplesOf(buffer, bytes)); },
                       &_limiter);
    }
    Device(const Device&) = delete;
    Device& operator=(const Device&) = delete;
    ~Device() {
        Mix_SetPostMix(nullptr, nullptr);
        _chunks.clear();
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    /// With every channel busy the sound is dropped; it would not be heard in that din.
    void Play(const AudioSource& source, AudioClip clip, bool looping) {
        Mix_Chunk* chunk = ChunkOf(clip);
        const int channel = Mix_GroupAvailable(-1);
        if (chunk && channel >= 0) {
            _voices[channel].Start(channel, source, *chunk, looping);
        }
    }

    template <class Visit>
    void ForVoicesOf(const AudioSource& source, Visit visit) {
        for (Voice& voice : _voices) {
            if (voice.BelongsTo(source)) {
                visit(voice);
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
    std::array<Voice, CHANNEL_COUNT> _voices;
    Limiter _limiter;
};

Speakers::Speakers() = default;
Speakers::~Speakers() = default;

void Speakers::Open() {
    if (_device) {
        return;
    }
    const bool started = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    if (started && Mix_OpenAudio(SAMPLE_RATE, AUDIO_F32SYS, 2, BUFFER_SAMPLES) == 0) {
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
        _device->ForVoicesOf(source, [](Voice& voice) { voice.Stop(); });
    }
}

void Speakers::ApplyVolume(const AudioSource& source) {
    if (_device) {
        _device->ForVoicesOf(source, [&](Voice& voice) { voice.SetVolume(source.Volume()); });
    }
}

void Speakers::SetPaused(const AudioSource& source, bool paused) {
    if (_device) {
        _device->ForVoicesOf(source, [=](Voice& voice) { voice.SetPaused(paused); });
    }
}

} // namespace engine
