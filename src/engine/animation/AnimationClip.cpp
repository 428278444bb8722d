/*
 * Builds clips from keys and works out their values at a given time. Move, Turn, Orient and Scale
 * all end in AddTrack, which fixes a slope for each key once, so that Track::At only has to find
 * two keys and blend. Looping is settled in the constructor, before any track is added, because
 * AddTrack lays out looping keys differently.
 */
#include "engine/animation/AnimationClip.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

using Key = AnimationClip::Key;

/// The harmonic mean of the slopes on both sides, and flat at a peak: the curve then never overshoots.
Vec3 SlopeAt(const Key& before, const Key& key, const Key& after) {
    // Neighbouring keys need different times, or this divides by zero. Slopes of 1 and 3 give 2 *
    // 3 / 4 = 1.5; slopes of opposite sign, or a flat side, give 0.
    const Vec3 in = (key.value - before.value) / (key.time - before.time);
    const Vec3 out = (after.value - key.value) / (after.time - key.time);
    Vec3 slope(0);
    for (int axis = 0; axis < 3; ++axis) {
        if (in[axis] * out[axis] > 0) {
            slope[axis] = 2 * in[axis] * out[axis] / (in[axis] + out[axis]);
        }
    }
    return slope;
}

/// Adds the rounds before and after, which give the keys at the seam their neighbours.
std::vector<Key> WithNeighbourRounds(std::vector<Key> keys, float length) {
    // A last key a full length after the first would land on the first key of the next round,
    // leaving no time between them to divide by. With length 1, keys at 0, 0.5 and 1 become -1,
    // -0.5, 0, 0.5, 1 and 1.5.
    if (keys.back().time - keys.front().time >= length) {
        keys.pop_back();
    }
    std::vector<Key> rounds;
    for (const float shift : {-length, 0.0f, length}) {
        for (const Key& key : keys) {
            rounds.push_back({key.time + shift, key.value});
        }
    }
    return rounds;
}

} // namespace

Vec3 AnimationClip::Track::At(float time) const {
    const auto after = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (after == keys.begin()) {
        return keys.front().value;
    }
    if (after == keys.end()) {
        return keys.back().value;
    }
    const auto index = after - keys.begin();
    const Key& before = keys[index - 1];
    const float span = after->time - before.time;
    const float t = (time - before.time) / span;
    // This is the slopes' share of a cubic Hermite curve. It vanishes at both keys, so the values
    // there are met exactly.
    const Vec3 bend = (slopes[index - 1] * (1 - t) - slopes[index] * t) * (span * t * (1 - t));
    return before.value + (after->value - before.value) * (t * t * (3 - 2 * t)) + bend;
}

// A clip without length cannot loop, since TimeAfter would take a remainder by zero.
AnimationClip::AnimationClip(std::string name, float length, Wrap wrap)
    : _name(std::move(name)), _length(length), _wrap(length > 0 ? wrap : Wrap::Once) {}

AnimationClip& AnimationClip::Move(std::string object, std::vector<Key> positions) {
    return AddTrack(std::move(object), Channel::Position, std::move(positions));
}

AnimationClip& AnimationClip::Turn(std::string object, std::vector<Key> eulerDegrees) {
    return AddTrack(std::move(object), Channel::Euler, std::move(eulerDegrees));
}

AnimationClip& AnimationClip::Orient(std::string object, const std::vector<OrientationKey>& rotations) {
    std::vector<Key> keys;
    for (const auto& [time, rotation] : rotations) {
        // A quaternion and its negative are the same rotation; the one with w at or above 0 turns
        // by at most 180 degrees. Its vector part has the sine of half the angle as length, so a
        // quarter turn gives 2 * atan2(0.707, 0.707), about 1.571.
        const Quat shortWay = rotation.w < 0 ? -rotation : rotation;
        const Vec3 axis(shortWay.x, shortWay.y, shortWay.z);
        keys.push_back({time, Normalized(axis) * (2 * std::atan2(glm::length(axis), shortWay.w))});
    }
    return AddTrack(std::move(object), Channel::Orientation, std::move(keys));
}

AnimationClip& AnimationClip::Scale(std::string object, std::vector<Key> scales) {
    return AddTrack(std::move(object), Channel::Scale, std::move(scales));
}

AnimationClip& AnimationClip::AddEvent(float time, std::string name) {
    // Cues stay sorted by time, and those at the same time keep the order they were added in.
    _events.insert(std::ranges::upper_bound(_events, time, {}, &Cue::time), {time, std::move(name)});
    return *this;
}

float AnimationClip::TimeAfter(float seconds) const {
    return Loops() ? std::fmod(seconds, _length) : std::min(seconds, _length);
}

AnimationClip& AnimationClip::AddTrack(std::string object, Channel channel, std::vector<Key> keys) {
    if (keys.empty()) {
        return *this;
    }
    if (Loops() && keys.size() > 1) {
        keys = WithNeighbourRounds(std::move(keys), _length);
    }
    // The two end keys keep a slope of 0. In a loop they belong to the neighbouring rounds, so the
    // seam still runs smoothly.
    std::vector<Vec3> slopes(keys.size(), Vec3(0));
    for (std::size_t i = 1; i + 1 < keys.size(); ++i) {
        slopes[i] = SlopeAt(keys[i - 1], keys[i], keys[i + 1]);
    }
    _tracks.push_back({std::move(object), channel, std::move(keys), std::move(slopes)});
    return *this;
}

} // namespace engine
