#pragma once

#include "engine/math/Math.h"

#include <string>
#include <vector>

// What the overlay canvases hold right now, as a player finds it. See also `Rectangle::ScreenBounds`.
namespace engine {

class Scene;
class SceneObject;

/// The topmost object that catches a pointer at that screen point, or none.
SceneObject* ObjectAt(Scene& scene, Vec2 point);
/// The object whose handlers a press at that point reaches. None when it is locked, or when there is nothing.
SceneObject* ControlAt(Scene& scene, Vec2 point);
/// Every object with a pointer handler that a press in its middle reaches.
std::vector<SceneObject*> ReachableControls(Scene& scene);
/// Without their colour tags, in drawing order.
std::vector<std::string> VisibleTexts(Scene& scene);

} // namespace engine
