#pragma once

#include "engine/render/draw/Surface.h"

namespace engine {

class LitScenery;
class Scene;
class View;

/// The blob shadows in view, as soft discs on the ground.
Surface ShadowSprites(Scene& scene, const View& view, const LitScenery& scenery);

/// The halos and particles in view, as soft discs that face the camera.
Surface AirSprites(Scene& scene, const View& view);

} // namespace engine
