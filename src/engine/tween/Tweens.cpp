/*
 * Makes the ready-made tweens for transforms, paths and delays. Each builds on `Custom`, `Value`
 * or a `Sequence`. `Custom` registers a state with the scene's player and stores a `begin`
 * function, which runs at the first seek, reads the start value and returns the applier that is
 * then called with every eased fraction. The lambdas hold the object by reference, which works
 * because a tween stops playing once its target is gone.
 */
#include "engine/tween/Tweens.h"

#include "engine/scene/SceneObject.h"
#include "engine/tween/TweenPlayer.h"
#include "engine/tween/TweenState.h"

#include <algorithm>

namespace engine::tween {
namespace {

/// One property of a transform.
template <class T>
struct Property {
    // Pointers to members let one helper serve both the world and the local variant of a property.
    T (SceneObject::*get)() const;
    void (SceneObject::*set)(T);
};

constexpr Property<Vec3> POSITION{&SceneObject::Position, &SceneObject::SetPosition};
constexpr Property<Vec3> LOCAL_POSITION{&SceneObject::LocalPosition, &SceneObject::SetLocalPosition};
constexpr Property<Vec3> LOCAL_SCALE{&SceneObject::LocalScale, &SceneObject::SetLocalScale};
constexpr Property<Quat> ROTATION{&SceneObject::Rotation, &SceneObject::SetRotation};
constexpr Property<Quat> LOCAL_ROTATION{&SceneObject::LocalRotation, &SceneObject::SetLocalRotation};

Tween Straight(SceneObject& object, Property<Vec3> property, Vec3 to, float seconds) {
    return Value(object, std::bind_front(property.get, &object), std::bind_front(property.set, &object), to, seconds);
}

// `Turn::Shortest` blends the rotations themselves and takes the nearer way round. Otherwise the
// angles are blended one by one, so a full turn is really made, although it ends in the rotation
// it began with.
Tween Turned(SceneObject& object, Property<Quat> property, Vec3 toEuler, float seconds, Turn turn) {
    return Custom(object, seconds, [=, &object]() -> Applier {
        const Quat from = (object.*property.get)();
        return [=, &object](float fraction) {
            (object.*property.set)(turn == Turn::Shortest
                                       ? glm::normalize(glm::slerp(from, FromEuler(toEuler), fraction))
                                       : FromEuler(glm::mix(ToEuler(from), toEuler, fraction)));
        };
    });
}

// The parabola 4 * way * (1 - way) is 0 at both ends and 1 in the middle, so `power` is the height
// of the hop above the straight line: at a quarter of the way it has reached 0.75 of it.
Tween Hop(SceneObject& object, Property<Vec3> property, Vec3 to, float power, float seconds) {
    return Custom(object, seconds, [=, &object]() -> Applier {
        return [=, &object, from = (object.*property.get)()](float fraction) {
            // A hop ends on landing, also under an ease that overshoots.
            const float way = std::clamp(fraction, 0.0f, 1.0f);
            (object.*property.set)(glm::mix(from, to, way) + UP * (4 * power * way * (1 - way)));
        };
    });
}

// Needs at least one point. Each stretch gives `resolution` samples from its first point on, and
// the last point is added at the end: 3 points at a resolution of 10 make 21 samples.
std::vector<Vec3> SampleCatmullRom(const std::vector<Vec3>& points, int resolution) {
    const int last = static_cast<int>(points.size()) - 1;
    // The end points stand in for the neighbours they lack.
    const auto at = [&](int index) { return points[std::clamp(index, 0, last)]; };
    std::vector<Vec3> samples;
    for (int i = 0; i < last; ++i) {
        const Vec3 a = at(i - 1), b = at(i), c = at(i + 1), d = at(i + 2);
        for (int step = 0; step < resolution; ++step) {
            const float t = float(step) / float(resolution);
            samples.push_back(
                b + 0.5f * t * (c - a + t * (2.0f * a - 5.0f * b + 4.0f * c - d + t * (3.0f * (b - c) + d - a))));
        }
    }
    samples.push_back(points.back());
    return samples;
}

// Measures by length, not by sample, so that unevenly spaced points do not change the speed. With
// stretches of 3 and 1, a fraction of 0.875 leaves 3.5 to go: 3 are used up by the first, and the
// answer is halfway along the second.
Vec3 PointAlong(const std::vector<Vec3>& line, float fraction) {
    float length = 0;
    for (std::size_t i = 1; i < line.size(); ++i) {
        length += glm::distance(line[i - 1], line[i]);
    }
    float left = length * fraction;
    // From a fraction of 1 on, the loop is skipped and the last point returned exactly, whatever
    // the sum was rounded to.
    for (std::size_t i = 1; i < line.size() && fraction < 1; ++i) {
        const float stretch = glm::distance(line[i - 1], line[i]);
        if (left < stretch) {
            return Lerp(line[i - 1], line[i], left / stretch);
        }
        left -= stretch;
    }
    return line.back();
}

} // namespace

Tween Custom(TweenTarget target, float seconds, std::function<Applier()> begin) {
    // The player owns the state, so the tween plays on even if the caller drops the handle.
    const auto state = TweenPlayer::Of(target).Create(target);
    state->duration = seconds;
    state->begin = std::move(begin);
    return Tween(state);
}

Tween Move(SceneObject& object, Vec3 to, float seconds) {
    return Straight(object, POSITION, to, seconds);
}

Tween MoveLocal(SceneObject& object, Vec3 to, float seconds) {
    return Straight(object, LOCAL_POSITION, to, seconds);
}

Tween MoveLocalY(SceneObject& object, float to, float seconds) {
    const auto get = [&object] { return object.LocalPosition().y; };
    const auto set = [&object](float y) {
        // Reads x and z afresh each time, so that other changes to them during the tween are kept.
        object.SetLocalPosition({object.LocalPosition().x, y, object.LocalPosition().z});
    };
    return Value(object, get, set, to, seconds);
}

Tween Scale(SceneObject& object, Vec3 to, float seconds) {
    return Straight(object, LOCAL_SCALE, to, seconds);
}

Tween Rotate(SceneObject& object, Vec3 toEuler, float seconds, Turn turn) {
    return Turned(object, ROTATION, toEuler, seconds, turn);
}

Tween RotateLocal(SceneObject& object, Vec3 toEuler, float seconds, Turn turn) {
    return Turned(object, LOCAL_ROTATION, toEuler, seconds, turn);
}

Tween Jump(SceneObject& object, Vec3 to, float power, float seconds) {
    return Hop(object, POSITION, to, power, seconds);
}

Tween JumpLocal(SceneObject& object, Vec3 to, float power, float seconds) {
    return Hop(object, LOCAL_POSITION, to, power, seconds);
}

Tween Path(SceneObject& object, const std::vector<Vec3>& points, float seconds, int resolution) {
    // The line is sampled now, not when the tween begins, and the object's own position is not
    // part of it: the object jumps to the first point.
    return Custom(object, seconds, [&object, line = SampleCatmullRom(points, resolution)]() -> Applier {
        return [&object, line](float fraction) { object.SetPosition(PointAlong(line, fraction)); };
    });
}

Tween Delay(TweenTarget target, float seconds, Action action) {
    // The empty interval gives the sequence its length, and its end runs the action. The temporary
    // `Sequence` is only a handle.
    return Sequence(target).AppendInterval(seconds).OnComplete(std::move(action));
}

void KillAll(TweenTarget target) {
    // Reaches sequences made for the target, but not tweens inside a sequence, which `TweensOf`
    // leaves out.
    for (const Tween& tween : TweenPlayer::Of(target).TweensOf(target)) {
        tween.Kill();
    }
}

void CompleteAll(TweenTarget target) {
    // The list is a copy, so callbacks may start new tweens during the loop; those are not
    // completed.
    for (const Tween& tween : TweenPlayer::Of(target).TweensOf(target)) {
        tween.Complete();
    }
}

} // namespace engine::tween
