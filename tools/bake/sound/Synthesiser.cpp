/*
 * Builds pitched instruments, struck objects and a reverberation out of sines, sawtooths and
 * noise. The recipes compute a raw wave from the time, then shape it with the filters and
 * envelopes chained on the sound; struck things made of partials share a helper that gives each
 * partial its own decay. Where a chain sets the peak, it does so last, because filtering and
 * shaping change it. The reverberation works sample by sample over delay lines instead.
 */
#include "tools/bake/sound/Synthesiser.h"

#include "engine/math/Math.h"
#include "engine/math/RandomGenerator.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace bake {
namespace {

// Takes turns, not radians. Dropping the whole turns first keeps the angle small however long the
// note.
float Wave(float cycles) {
    return std::sin(2 * engine::PI * (cycles - std::floor(cycles)));
}

struct Partial {
    float ratio; ///< to the note's frequency
    float level;
    float lasts = 1; ///< as a share of the note's length
};

Sound StruckPartials(float frequency, float seconds, std::initializer_list<Partial> partials) {
    Sound sound;
    for (const Partial& partial : partials) {
        sound.Add(Sine(frequency * partial.ratio, seconds * partial.lasts).Struck(), 0, partial.level);
    }
    return sound.PeakAt(1);
}

/// The sum of a note's first harmonics, at these levels.
float Harmonics(float cycles, std::initializer_list<float> levels) {
    float sum = 0;
    float number = 0;
    for (const float level : levels) {
        // The number goes up before it is used, so the first level belongs to the note's own
        // frequency, the second to twice that.
        sum += level * Wave(cycles * ++number);
    }
    return sum;
}

} // namespace

float Pitch(std::string_view note) {
    constexpr std::string_view OCTAVE = "C D EF G A B";
    // The spaces stand for the black keys, so a letter's place is its semitone above C. "Bb1"
    // gives 11 - 1 - 36 = -26, which is 35 below A4, or about 58.3 hertz. Letters must be
    // capitals, a flat is the only sign read, and the octave is a single digit.
    const int semitone = static_cast<int>(OCTAVE.find(note.front())) - (note[1] == 'b') + 12 * (note.back() - '4');
    return 440 * std::exp2(static_cast<float>(semitone - 9) / 12);
}

Sound Sine(float frequency, float seconds) {
    return Sound(seconds, [=](float time) { return Wave(frequency * time); });
}

Sound Glide(float from, float to, float seconds) {
    // Leaves about 0.25% of the slide, e to the power -6, at the end.
    const float rate = 6 / seconds;
    // The phase is the integral of the sliding frequency. Multiplying that frequency by the time
    // instead would give the wrong pitch on the way.
    return Sound(seconds,
                 [=](float time) { return Wave(to * time + (from - to) * (1 - std::exp(-rate * time)) / rate); });
}

Sound Noise(float seconds, int seed) {
    // The length takes part, so one seed gives different noise at different lengths.
    engine::RandomGenerator random(Sound::SamplesIn(seconds) * 100'003 + seed);
    return Sound(seconds, [&](float) { return random.Range(-1.0f, 1.0f); });
}

// Bends the phase of a sine by the sine itself. The bend shrinks from 0.26 of a cycle towards
// 0.06, so the note starts bright and mellows.
Sound ElectricPiano(float frequency, float seconds) {
    const auto wave = [=](float time) {
        const float cycles = frequency * time;
        const float brightness = 0.06f + 0.2f * std::exp(-4 * time);
        return Wave(cycles + brightness * Wave(cycles)) * std::exp(-0.9f * time) * (1 + 0.12f * Wave(4.2f * time));
    };
    return Sound(seconds + 0.2f, wave).Add(Sine(frequency * 7, 0.15f).Struck(), 0, 0.04f).Fade(0.005f, 0.25f);
}

Sound Marimba(float frequency, float seconds) {
    return StruckPartials(frequency, seconds, {{1, 1}, {4, 0.18f, 0.3f}, {2, 0.08f, 0.6f}});
}

Sound Chime(float frequency, float seconds) {
    return StruckPartials(frequency, seconds, {{1, 1}, {2.003f, 0.3f, 0.7f}, {3, 0.1f, 0.4f}, {4.2f, 0.05f, 0.2f}});
}

Sound Beep(float frequency, float seconds) {
    return Sound(seconds,
                 [=](float time) {
                     return Harmonics(frequency * time, {1, 0.06f, 0.14f});
                 })
        .Fade(0.005f, seconds / 3);
}

Sound Flute(float frequency, float seconds) {
    const auto wave = [=](float time) {
        // Shifting the time by up to 0.1 milliseconds sways the pitch by about 0.3%. The sway
        // grows in between 0.15 and 0.6 seconds, so a shorter note never gets all of it.
        const float vibrato = 0.0001f * glm::smoothstep(0.15f, 0.6f, time) * Wave(5 * time);
        return Harmonics(frequency * (time + vibrato), {1, 0.22f, 0.12f, 0.03f}) * (0.6f + 0.4f * std::exp(-3 * time));
    };
    return Sound(seconds + 0.1f, wave).Fade(0.025f, 0.2f);
}

Sound Bass(float frequency, float seconds) {
    const auto wave = [=](float time) {
        return Harmonics(frequency * time, {1, 0.5f, 0.2f, 0.08f}) * std::exp(-0.9f * time);
    };
    return Sound(seconds, wave).Fade(0.012f, 0.09f);
}

Sound Pad(float frequency, float seconds) {
    const auto wave = [=](float time) {
        // Two sawtooths, detuned 0.3% either way, beat slowly: at 220 hertz about 1.3 times a
        // second. Each runs from 0 to 1, so taking 1 away centres the sum.
        return glm::fract(frequency * 0.997f * time) + glm::fract(frequency * 1.003f * time + 0.3f) - 1;
    };
    // The fades last as long as the 0.9 seconds added, so pads started `seconds` apart cross over
    // with gains that add up to 1.
    return Sound(seconds + 0.9f, wave).LowPass(1100).LowPass(1800).Fade(0.9f, 0.9f);
}

Sound Thud(float frequency, float seconds) {
    return Glide(frequency * 1.9f, frequency, seconds).Struck(0.003f).PeakAt(1);
}

// The tap supplies the click of the contact. Adding it moves the peak, so the sum is levelled
// again.
Sound Knock(float frequency, float seconds) {
    return StruckPartials(frequency, seconds, {{1, 1}, {1.58f, 0.6f, 0.7f}, {2.41f, 0.4f, 0.5f}, {3.9f, 0.2f, 0.3f}})
        .Add(Tap(frequency * 3, seconds / 4), 0, 0.4f)
        .PeakAt(1);
}

// The partials at 1 and 1.012 beat against each other, 24 times a second at 2000 hertz.
Sound Clink(float frequency, float seconds) {
    return StruckPartials(frequency, seconds, {{1, 1}, {1.012f, 0.5f}, {1.51f, 0.4f, 0.7f}, {2.32f, 0.3f, 0.5f}});
}

// The cap keeps the cutoff below half the sample rate: three times 7500 would be 22500, past
// 22050. The frequency doubles as the seed, so taps at 2100 and 7500 do not start from the same
// one.
Sound Tap(float frequency, float seconds) {
    return Noise(seconds, static_cast<int>(frequency))
        .BandPass(frequency, frequency * 0.8f, 1.3f)
        .LowPass(std::min(frequency * 3, 11000.0f))
        .Struck(0.001f)
        .PeakAt(1);
}

Sound Whoosh(float from, float to, float seconds, float peakAt) {
    // Two passes make the sides of the band steeper than one would.
    return Noise(seconds, static_cast<int>(from))
        .BandPass(from, to, 1.5f)
        .BandPass(from, to, 0.8f)
        .Swell(peakAt)
        .PeakAt(1);
}

Sound Rustle(float from, float to, float seconds, float crackles) {
    // Noise held to slow changes, whose size becomes a gain from 0.2 to 1.2. Both sounds last
    // `seconds`, so their samples pair up.
    Sound grain = Noise(seconds, 1).LowPass(crackles).PeakAt(1);
    Sound sound = Whoosh(from, to, seconds, 0.3f);
    for (std::size_t i = 0; i < sound.samples.size(); ++i) {
        sound.samples[i] *= 0.2f + std::abs(grain.samples[i]);
    }
    return sound.PeakAt(1);
}

// Damped echoes side by side, then smeared by filters that change only the phase.
Sound Reverberation(const Sound& dry, float seconds, int side) {
    Sound input(dry.Seconds() + seconds);
    // The input is already as long as the result, which gives the echoes silence to ring out in.
    // The lows are taken out before they can build up.
    input.Add(dry).HighPass(220);
    const std::size_t length = input.samples.size();

    Sound wet;
    wet.samples.resize(length);
    for (const int delay : {1327, 1453, 1559, 1699, 1831, 1973, 2111, 2269}) {
        // The other side's lines are 41 samples longer, so its echoes fall at other moments.
        std::vector<float> line(delay + 41 * side);
        // Lets an echo fall to a thousandth in `seconds`: a line of 1327 samples goes round some
        // 86 times in 2.6 seconds, at about 0.923 each.
        const float feedback = std::pow(0.001f, static_cast<float>(line.size()) / SAMPLE_RATE / seconds);
        float damped = 0;
        for (std::size_t i = 0, at = 0; i < length; ++i, at = at + 1 == line.size() ? 0 : at + 1) {
            wet.samples[i] += line[at] / 8;
            // Averaging with the value before makes the treble die sooner than the rest. The old
            // sample has to be read before the line takes the new one.
            damped += 0.5f * (line[at] + 1e-18f - damped);
            line[at] = input.samples[i] + damped * feedback;
        }
    }
    for (const int delay : {601, 379, 173}) {
        std::vector<float> line(delay + 17 * side);
        for (std::size_t i = 0; i < length; ++i) {
            float& held = line[i % line.size()];
            const float fed = wet.samples[i] + 0.6f * held;
            // `std::exchange` hands out the value from one line length ago and stores the new one
            // in its place.
            wet.samples[i] = std::exchange(held, fed) - 0.6f * fed;
        }
    }
    // The echoes have not quite died when the buffer ends, so the last quarter of `seconds` is
    // faded.
    return wet.Fade(0.001f, seconds / 4);
}

} // namespace bake
