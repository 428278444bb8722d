#pragma once

#include "engine/math/Math.h"
#include "engine/tween/Tween.h"

#include <vector>

namespace engine::tween {

/// Applies the eased fraction of the way; an overshooting ease takes it beyond 0..1.
using Applier = std::function<void(float)>;

/// The tween that all others are made from. `begin` is called when it begins, and returns what applies it.
Tween Custom(TweenTarget target, float seconds, std::function<Applier()> begin);

/// Tweens whatever `get` and `set` reach: a number, a vector, a colour.
template <class Get, class Set, class T>
Tween Value(TweenTarget target, Get get, Set set, T to, float seconds) {
    return Custom(target, seconds, [=]() -> Applier {
        return [=, from = T(get())](float fraction) { set(fraction == 1 ? to : from + (to - from) * fraction); };
    });
}

enum class Turn {
    Shortest,
    /// Interpolates the Euler angles themselves, so it can spin more than once.
    Beyond360
};

Tween Move(SceneObject& object, Vec3 to, float seconds);
Tween MoveLocal(SceneObject& object, Vec3 to, float seconds);
Tween MoveLocalY(SceneObject& object, float to, float seconds);
Tween Scale(SceneObject& object, Vec3 to, float seconds);
Tween Rotate(SceneObject& object, Vec3 toEuler, float seconds, Turn turn = Turn::Shortest);
Tween RotateLocal(SceneObject& object, Vec3 toEuler, float seconds, Turn turn = Turn::Shortest);
/// One hop, `power` high above the straight line.
Tween Jump(SceneObject& object, Vec3 to, float power, float seconds);
Tween JumpLocal(SceneObject& object, Vec3 to, float power, float seconds);
/// Along a Catmull-Rom curve through world points, at an even speed. `resolution` is the samples between two points.
Tween Path(SceneObject& object, const std::vector<Vec3>& points, float seconds, int resolution = 10);

/// Calls `action` after scaled seconds, whether or not the target is active then.
Tween Delay(TweenTarget target, float seconds, Action action);

void KillAll(TweenTarget target);
void CompleteAll(TweenTarget target);

} // namespace engine::tween
