#pragma once

#include "engine/math/Math.h"

namespace engine {
class Scene;
class SceneObject;
} // namespace engine

// What the tutorial points with. All start inactive.
namespace content {

/// An arrow that bobs `lift` metres above its object, over a ring on the floor.
engine::SceneObject& AddMarker(engine::SceneObject& parent, float lift, engine::Vec3 position = engine::Vec3(0));
/// Lets a marker made by `AddMarker` show the whole of a place that holds several things: while it stands at `place`,
/// a frame of `size` metres around it takes the place of its ring.
void FrameArea(engine::SceneObject& marker, engine::Vec3 place, engine::Vec2 size);
/// An arrow that points from the side at the spot `lift` metres above its object, and leaves room for a bubble or a
/// sign.
engine::SceneObject& AddSideMarker(engine::SceneObject& parent, float lift);
/// A hand that taps on the HUD's Open button.
engine::SceneObject& AddHandHint(engine::Scene& scene);

} // namespace content
