#pragma once

#include "engine/math/Math.h"
#include "engine/scene/Component.h"

namespace engine {
class Camera;
}

namespace content {

/// Nearer than this, a sign in the world grows no more on the screen: it would hide the room and the controls.
inline constexpr float SIGN_NEAREST = 2; ///< metres
/// Farther than this, a sign that tells the state of a table or a customer shrinks no more.
inline constexpr float SIGN_FARTHEST = 6; ///< metres

/// Keeps a sign or a marker in the world readable from anywhere. Between the two distances from the camera it is seen
/// as it is; nearer or farther it keeps the size on the screen that it has at the nearer or the farther one.
class SignScale : public engine::Component {
public:
    SignScale(float nearest, float farthest) : _nearest(nearest), _farthest(farthest) {}

private:
    void OnCreate() override;
    void LateUpdate() override;

    float _nearest;
    float _farthest;
    engine::Vec3 _scale{1};
    engine::Ref<engine::Camera> _camera;
};

} // namespace content
