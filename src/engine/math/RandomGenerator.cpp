/*
 * Steps a 64-bit state by a fixed amount and scrambles it into a number, which the other methods
 * scale to their range, so the order of calls decides what each one gets.
 */
#include "engine/math/RandomGenerator.h"

namespace engine {

int RandomGenerator::Range(int minimum, int maximum) {
    if (maximum <= minimum) {
        return minimum;
    }
    // Widened first, because the span of two ints can exceed an int.
    const auto count = static_cast<std::uint64_t>(std::int64_t{maximum} - minimum);
    return static_cast<int>(minimum + static_cast<std::int64_t>(Next() % count));
}

float RandomGenerator::Range(float minimum, float maximum) {
    return static_cast<float>(minimum + (double{maximum} - minimum) * NextDouble());
}

double RandomGenerator::NextDouble() {
    // The top 53 bits fill a double's precision exactly, so the largest result is 1 - 2^-53.
    return static_cast<double>(Next() >> 11) * 0x1p-53;
}

std::uint64_t RandomGenerator::Next() {
    std::uint64_t bits = _state += 0x9E3779B97F4A7C15;
    bits = (bits ^ (bits >> 30)) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ (bits >> 27)) * 0x94D049BB133111EB;
    return bits ^ (bits >> 31);
}

} // namespace engine
