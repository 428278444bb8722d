#pragma once

#include <cstdint>

namespace engine {

/// A small generator (SplitMix64) that gives the same numbers for a seed on every platform.
class RandomGenerator {
public:
    explicit RandomGenerator(std::uint64_t seed) : _state(seed) {}

    /// From `minimum` up to but not including `maximum`; `minimum` when the range is empty.
    int Range(int minimum, int maximum);
    /// From `minimum` to `maximum`, both included.
    float Range(float minimum, float maximum);
    /// From 0 up to but not including 1.
    double NextDouble();
    /// A new generator that descends from this one.
    RandomGenerator Fork() { return RandomGenerator(Next()); }

    /// One element of a list that is not empty.
    template <class List>
    auto& Pick(List& list) {
        return list[Range(0, static_cast<int>(list.size()))];
    }

private:
    std::uint64_t Next();

    std::uint64_t _state;
};

} // namespace engine
