#pragma once

#include "engine/scene/Component.h"

#include <optional>

namespace content {

/// Turns the chairs below it. Left alone, it drifts to standing a little askew, as if someone had just got up.
class SwivelChair : public engine::Component {
public:
    /// Of its object, which is a child of the seat.
    static constexpr const char* NAME = "Swivel";

    /// Swings toward `yaw` in this frame; `rate` is the share of the way that it would cover in a second.
    void Push(float yaw, float rate) { _push = {yaw, rate}; }

private:
    struct Swing {
        float yaw;
        float rate;
    };
    static constexpr Swing DRIFT{24, 2.5f};

    void OnCreate() override;
    void LateUpdate() override;

    std::optional<Swing> _push;
    float _yaw = DRIFT.yaw;
};

} // namespace content
