#pragma once

#include "engine/scene/Component.h"

namespace game {

/// The keys 1 to 5 set the speed of the game.
class TimeScaleController : public engine::Component {
public:
    // Set by the scene.
    bool _debug = true;

private:
    void Update() override;
};

} // namespace game
