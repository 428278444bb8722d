#pragma once

#include <cstddef>
#include <functional>
#include <vector>

namespace bake {

inline constexpr int SAMPLE_RATE = 44100;

/// One channel of samples. Times are seconds and frequencies hertz. Every change returns the sound, so a recipe is a
/// chain: `Noise(0.2f).BandPass(400, 1600).Swell(0.3f)`.
class Sound {
public:
    std::vector<float> samples;

    Sound() = default;
    /// Silence, or what `wave` gives at each moment in turn.
    explicit Sound(float seconds, const std::function<float(float time)>& wave = {});

    static std::size_t SamplesIn(float seconds);
    float Seconds() const { return static_cast<float>(samples.size()) / SAMPLE_RATE; }
    float Peak() const;

    /// Mixes another sound in from that moment, growing if need be.
    Sound& Add(const Sound& other, float at = 0, float gain = 1);
    /// Wraps whatever lies past `seconds` around to the start, so that the sound loops.
    Sound& FoldInto(float seconds);

    /// Multiplies by what `gain` gives at each moment.
    Sound& Shape(const std::function<float(float time)>& gain);
    /// Rises over `attack`, then dies away to nothing at the end.
    Sound& Struck(float attack = 0.002f);
    /// Rises smoothly until that fraction of its length, and falls as smoothly.
    Sound& Swell(float peakAt);
    Sound& Fade(float in, float out);
    Sound& PeakAt(float level);

    Sound& LowPass(float frequency);
    Sound& HighPass(float frequency);
    /// A band whose middle glides between the two frequencies; the higher `sharpness`, the narrower.
    Sound& BandPass(float from, float to, float sharpness = 1);

private:
    enum class Band { Low, Middle, High };

    Sound& Filter(Band band, float from, float to, float sharpness);
};

} // namespace bake
