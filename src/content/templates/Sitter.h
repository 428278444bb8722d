#pragma once

#include "engine/scene/Component.h"

namespace game {
class CustomerNPC;
}

namespace content {

/// A customer gets in and out of a chair sideways, which would take them through its back and armrest. This turns the
/// chair's open side that way and the body with it, and swivels both to the desk once the customer sits.
class Sitter : public engine::Component {
private:
    void OnCreate() override;
    void OnEnable() override { _yaw = 0; }
    void Update() override;
    void TurnBody(float yaw, float rate);

    engine::Ref<game::CustomerNPC> _customer;
    float _yaw = 0; ///< of the skin on the customer, in degrees
};

} // namespace content
