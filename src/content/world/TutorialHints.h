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
/// Lets a marker made by `AddMarker` show one of several things in a place that holds them: while it stands within
/// `size` metres around `place`, a frame round all of it takes the place of its ring, and its arrow comes down to
/// `lift`, so near the thing below that it cannot be taken for pointing at the one behind.
void FrameArea(engine::SceneObject& marker, engine::Vec3 place, engine::Vec2 size, float lift);
/// An arrow that points from the side at the spot `lift` metres above its object, and leaves room for a bubble or a
/// sign.
engine::SceneObject& AddSideMarker(engine::SceneObject& parent, float lift);
/// Lets a marker made by `AddSideMarker` point straight down from `lift` metres while it stands on the floor: from the
/// side it would point past a box that lies there.
void PointDownOnTheFloor(engine::SceneObject& marker, float lift);
/// The arrow that shows now, of those below `holder`, or none.
const engine::SceneObject* ShownArrow(const engine::SceneObject& holder);
/// A hand that taps on the HUD's Open button.
engine::SceneObject& AddHandHint(engine::Scene& scene);

} // namespace content
