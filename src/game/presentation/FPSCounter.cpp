/*
 * Smooths the real time each frame takes and draws the resulting rate every frame, rebuilding the
 * text only when game time passes a moving threshold.
 */
#include "game/presentation/FPSCounter.h"

#include "engine/device/Screen.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "engine/ui/ImmediateLabel.h"

#include <cmath>

namespace game {

void FPSCounter::OnStart() {
    if (!_showFPS) {
        Object().SetActive(false);
    }
    engine::Log::Info("Draw call batching is on.");
}

void FPSCounter::Update() {
    if (!_showFPS) {
        return;
    }
    // Moves a tenth of the way to the latest frame time, which softens a single slow frame: from
    // 0.016 s, a frame of 0.116 s gives 0.026 s.
    _deltaTime += (engine::Time::UnscaledDelta() - _deltaTime) * 0.1f;
    if (engine::Time::Now() > _updateInterval) {
        _fps = static_cast<int>(std::lrint(1 / _deltaTime));
        _fpsText = fmt::format("FPS: {}", _fps);
        _updateInterval += 0.5f;
    }
    const int height = engine::Screen::Height();
    engine::DrawImmediateLabel(GetScene(), {.text = _fpsText,
                                            .position = {10, 10},
                                            .size = glm::ivec2(engine::Screen::Width(), height * 2 / 100),
                                            .fontSize = height * 2 / 50});
}

} // namespace game
