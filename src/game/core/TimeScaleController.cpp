/*
 * Takes the first digit from 1 to 5 among the typed characters as the new time scale, so "73" sets
 * 3; without one, the scale stays as it is.
 */
#include "game/core/TimeScaleController.h"

#include "engine/input/Input.h"
#include "engine/scene/Time.h"

namespace game {

void TimeScaleController::Update() {
    const std::string& typed = engine::Input::Current().Typed();
    const std::size_t digit = typed.find_first_of("12345");
    if (digit == std::string::npos) {
        return;
    }
    engine::Time::SetScale(static_cast<float>(typed[digit] - '0'));
    if (_debug) {
        engine::Log::Info("<color=yellow>Текущая скорость времени: {}</color>", engine::Time::Scale());
    }
}

} // namespace game
