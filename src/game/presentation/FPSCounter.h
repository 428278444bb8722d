#pragma once

#include "engine/scene/Component.h"

#include <string>

namespace game {

/// A frame-rate read-out for developers, in the top left corner.
class FPSCounter : public engine::Component {
public:
    // Set by the scene.
    bool _showFPS = false;
    float _updateInterval = 0.5f; ///< the game time of the next refresh

private:
    void OnStart() override;
    void Update() override;

    float _deltaTime = 0; ///< smoothed, in real seconds
    int _fps = 0;
    std::string _fpsText;
};

} // namespace game
