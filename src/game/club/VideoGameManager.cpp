/*
 * Picks a random clip from a list filled by the scene, ignoring the level.
 */
#include "game/club/VideoGameManager.h"

#include "engine/scene/Random.h"

namespace game {

const engine::VideoClip& VideoGameManager::GetLevelGame(int /*caseLevel*/) const {
    return engine::Random::Current().Pick(_videoGameClips);
}

} // namespace game
