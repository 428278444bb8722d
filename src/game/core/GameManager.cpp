/*
 * Sets the frame rate at the start, passes a restart on to the application and gives out the
 * position of the club's entrance marker.
 */
#include "game/core/GameManager.h"

#include "engine/Application.h"
#include "engine/scene/SceneObject.h"

namespace game {

void GameManager::Initialize() {
    engine::Log::Info("GameManager initialized!");
}

void GameManager::RestartScene() {
    engine::Application::Current().RequestReload();
}

engine::Vec3 GameManager::ClubEnterancePosition() const {
    return _clubEnterancePos->Position();
}

void GameManager::OnStart() {
    engine::Application::Current().SetTargetFrameRate(TARGET_FRAME_RATE);
}

} // namespace game
