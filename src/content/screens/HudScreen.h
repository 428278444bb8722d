#pragma once

#include "engine/scene/Event.h"

namespace engine {
class Image;
class Label;
class Scene;
} // namespace engine

namespace content {

/// What components outside the HUD draw on.
struct HudParts {
    engine::Label& moneyText;
    engine::Image& crosshair;
};

/// Everything that is over the view while the player walks about. It leaves the top middle to the instructor and the
/// bottom middle to the toast.
HudParts AddHud(engine::Scene& scene, engine::Action openSettings);

} // namespace content
