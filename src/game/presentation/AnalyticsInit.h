#pragma once

#include "engine/scene/Component.h"

namespace game {

/// Starts the analytics service with the scene.
class AnalyticsInit : public engine::Component {
private:
    void OnStart() override;
};

} // namespace game
