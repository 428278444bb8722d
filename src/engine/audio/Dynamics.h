#pragma once

#include <span>

// What keeps the mix clean. Both work on a stream of samples, one buffer after another.
namespace engine {

/// A volume that glides to where it is wanted, since a jump is heard as a click.
class Fader {
public:
    explicit Fader(float gain) : _gain(gain) {}

    void Apply(std::span<float> samples, float wanted);
    bool IsSilent() const { return _gain == 0; }

private:
    float _gain;
};

/// Turns the mix down for as long as it would clip.
class Limiter {
public:
    static constexpr float CEILING = 0.95f;

    void Apply(std::span<float> samples);

private:
    float _gain = 1;
};

} // namespace engine
