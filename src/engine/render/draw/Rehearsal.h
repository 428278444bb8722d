#pragma once

#include "engine/render/draw/Frame.h"

namespace engine {

class Scene;

/// A frame that shows nothing, but uses every kind of drawing that the scene may come to need. Drivers compile code
/// for each kind when they first meet it, which would otherwise stall the frame in which the shop or a video opens.
Frame RehearsalFor(const Scene& scene);

} // namespace engine
