/*
 * Eases the chair toward the latest push, or toward its resting yaw when there is none.
 */
#include "content/templates/SwivelChair.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"

#include <utility>

namespace content {
namespace {

constexpr float AT_REST = 0.2f; ///< degrees

} // namespace

void SwivelChair::OnCreate() {
    Object().SetLocalEuler({0, _yaw, 0});
}

void SwivelChair::LateUpdate() {
    // Taking the push also clears it, so once pushes stop, the chair drifts back to 24 degrees.
    const Swing swing = std::exchange(_push, std::nullopt).value_or(DRIFT);
    if (std::abs(swing.yaw - _yaw) > AT_REST) {
        _yaw = engine::Lerp(_yaw, swing.yaw, swing.rate * engine::Time::Delta());
        Object().SetLocalEuler({0, _yaw, 0});
    }
}

} // namespace content
