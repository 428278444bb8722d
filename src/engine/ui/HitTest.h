#pragma once

#include "engine/math/Math.h"

namespace engine {

class Scene;
class SceneObject;

/// What a press at one point of the screen finds. Any of it may be none.
struct Hit {
    /// The topmost object that catches pointers.
    SceneObject* object = nullptr;
    /// The nearest object from there up with a pointer handler, unless it is locked.
    SceneObject* control = nullptr;
    /// The same for a drag handler.
    SceneObject* draggable = nullptr;
    /// The same for a wheel handler.
    SceneObject* scrollable = nullptr;
};

Hit HitTest(Scene& scene, Vec2 point);

} // namespace engine
