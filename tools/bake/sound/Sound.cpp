/*
 * Does the sample arithmetic of a sound: mixing, wrapping, gain curves and filtering, all in place
 * on one vector. Fades, strikes, swells and levelling go through one function that multiplies by a
 * curve over time, and the three kinds of filter share one loop. Filtering does not lengthen a
 * sound, so whatever would ring past its end is cut.
 */
#include "tools/bake/sound/Sound.h"

#include "engine/math/Math.h"

#include <algorithm>
#include <cmath>

namespace bake {
namespace {

// Makes the damping about 1.414, which leaves no bump at the cutoff.
constexpr float FLAT_RESPONSE = 0.707f;

float TimeOf(std::size_t sample) {
    return static_cast<float>(sample) / SAMPLE_RATE;
}

} // namespace

// Calls `wave` once a sample, in order, so a random source can ignore the time. An empty function
// is skipped, since calling it would throw.
Sound::Sound(float seconds, const std::function<float(float)>& wave) : samples(SamplesIn(seconds)) {
    for (std::size_t i = 0; wave && i < samples.size(); ++i) {
        samples[i] = wave(TimeOf(i));
    }
}

// Rounds to the nearest sample: 0.02 seconds is 882. The time must not be negative, as the count
// is unsigned.
std::size_t Sound::SamplesIn(float seconds) {
    return std::lround(static_cast<double>(seconds) * SAMPLE_RATE);
}

// Looks both ways from zero: -0.8 and 0.5 give 0.8. There must be at least one sample.
float Sound::Peak() const {
    const auto [lowest, highest] = std::ranges::minmax(samples);
    return std::max(-lowest, highest);
}

Sound& Sound::Add(const Sound& other, float at, float gain) {
    const std::size_t start = SamplesIn(at);
    samples.resize(std::max(samples.size(), start + other.samples.size()));
    for (std::size_t i = 0; i < other.samples.size(); ++i) {
        samples[start + i] += other.samples[i] * gain;
    }
    return *this;
}

// A long tail wraps as often as it needs to, and a short sound is padded with silence. With 5
// samples folded into 3, the fourth lands on the first and the fifth on the second. The length
// must come to at least one sample.
Sound& Sound::FoldInto(float seconds) {
    const std::size_t length = SamplesIn(seconds);
    for (std::size_t i = length; i < samples.size(); ++i) {
        samples[i % length] += samples[i];
    }
    samples.resize(length);
    return *this;
}

Sound& Sound::Shape(const std::function<float(float)>& gain) {
    for (std::size_t i = 0; i < samples.size(); ++i) {
        samples[i] *= gain(TimeOf(i));
    }
    return *this;
}

// The decay alone still leaves about 0.7% at the end, so the last third is faded out as well.
Sound& Sound::Struck(float attack) {
    const float length = Seconds();
    return Shape([length](float time) { return std::exp(-5 * time / length); }).Fade(attack, length / 3);
}

Sound& Sound::Swell(float peakAt) {
    return Fade(Seconds() * peakAt, Seconds() * (1 - peakAt));
}

// The first and last samples come out at zero. Both times must be above zero, because the step
// divides by them.
Sound& Sound::Fade(float in, float out) {
    const float end = TimeOf(samples.size() - 1);
    return Shape([=](float time) { return glm::smoothstep(0.0f, in, time) * glm::smoothstep(0.0f, out, end - time); });
}

// The peak is measured once, before any sample changes. It is the divisor, so the sound must not
// be silent.
Sound& Sound::PeakAt(float level) {
    return Shape([gain = level / Peak()](float) { return gain; });
}

Sound& Sound::LowPass(float frequency) {
    return Filter(Band::Low, frequency, frequency, FLAT_RESPONSE);
}

Sound& Sound::HighPass(float frequency) {
    return Filter(Band::High, frequency, frequency, FLAT_RESPONSE);
}

Sound& Sound::BandPass(float from, float to, float sharpness) {
    return Filter(Band::Middle, from, to, sharpness);
}

// A state-variable filter, which stays stable while its frequency moves.
Sound& Sound::Filter(Band band, float from, float to, float sharpness) {
    // Frequencies must lie above zero and below half the sample rate, 22050, where the tangent
    // runs off to infinity.
    const auto gainAt = [](float frequency) { return std::tan(engine::PI * frequency / SAMPLE_RATE); };
    // Applied after each sample, this moves the gain in equal ratios; it is 1 when the frequency
    // stays put.
    const double glide = std::pow<double>(gainAt(to) / gainAt(from), 1.0 / static_cast<double>(samples.size()));
    const double damping = 1 / sharpness;
    double gain = gainAt(from);
    double middleState = 0;
    double lowState = 0;
    for (float& sample : samples) {
        // The offset keeps a dying tail out of the denormal numbers, which are slow.
        const double high =
            (sample + 1e-20 - (gain + damping) * middleState - lowState) / (1 + gain * (gain + damping));
        const double middle = gain * high + middleState;
        const double low = gain * middle + lowState;
        middleState = gain * high + middle;
        lowState = gain * middle + low;
        sample = static_cast<float>(band == Band::Low ? low : band == Band::High ? high : middle);
        gain *= glide;
    }
    return *this;
}

} // namespace bake
