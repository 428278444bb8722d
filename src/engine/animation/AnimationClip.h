#pragma once

#include "engine/math/Math.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {

class AnimationClip;

/// Clips are shared and never change.
using ClipPtr = std::shared_ptr<const AnimationClip>;

/// Keyed movement of the objects at and below the one that plays it:
///
///     AnimationClip("Open", 0.4f).Turn("Flap", {{0, {0, 0, 0}}, {0.4f, {-120, 0, 0}}}).Share()
///
/// A track names its object, or is given "" for the playing object itself. Its values are local, and run on a smooth
/// curve that never overshoots a key. Outside its keys a track holds still, or in a looping clip leads round from the
/// last key to the first, which is therefore not repeated at the end.
class AnimationClip {
public:
    enum class Wrap { Once, Loop };
    /// An orientation is kept as its axis times its angle in radians.
    enum class Channel { Position, Euler, Orientation, Scale };

    struct Key {
        float time; ///< seconds, rising from key to key
        Vec3 value;
    };

    struct OrientationKey {
        float time;
        Quat value;
    };

    struct Track {
        std::string object;
        Channel channel;
        std::vector<Key> keys;
        std::vector<Vec3> slopes; ///< per second, at each key

        Vec3 At(float time) const;
    };

    struct Cue {
        float time;
        std::string name;
    };

    AnimationClip(std::string name, float length, Wrap wrap = Wrap::Once);

    AnimationClip& Move(std::string object, std::vector<Key> positions);
    /// The angles are followed as written, so a turn may go past 360.
    AnimationClip& Turn(std::string object, std::vector<Key> eulerDegrees);
    /// For rotations that are computed, which have no Euler angles that run smoothly. Each is less than a half turn.
    AnimationClip& Orient(std::string object, const std::vector<OrientationKey>& rotations);
    AnimationClip& Scale(std::string object, std::vector<Key> scales);
    /// Has `Animator::OnEvent` raised with that name whenever the clip passes that time.
    AnimationClip& AddEvent(float time, std::string name);
    ClipPtr Share() const { return std::make_shared<const AnimationClip>(*this); }

    const std::string& Name() const { return _name; }
    float Length() const { return _length; }
    bool Loops() const { return _wrap == Wrap::Loop; }
    const std::vector<Track>& Tracks() const { return _tracks; }
    const std::vector<Cue>& Events() const { return _events; }
    /// Where in the clip a player is after that many seconds.
    float TimeAfter(float seconds) const;

private:
    AnimationClip& AddTrack(std::string object, Channel channel, std::vector<Key> keys);

    std::string _name;
    float _length;
    Wrap _wrap;
    std::vector<Track> _tracks;
    std::vector<Cue> _events;
};

} // namespace engine
