/*
 * Switches a monitor between dark, idle picture and game video by changing the emission of its
 * screen material. The video player draws into a texture of this screen's own, which is shown only
 * while a game is on.
 */
#include "game/club/GameplayScreen.h"

#include "engine/render/MeshRenderer.h"
#include "engine/video/VideoPlayer.h"
#include "game/club/VideoGameManager.h"

namespace game {

namespace {

const engine::MaterialProperty EMISSION_MAP = engine::Material::PropertyNamed("_EmissionMap");
const engine::MaterialProperty EMISSION_COLOR = engine::Material::PropertyNamed("_EmissionColor");

} // namespace

void GameplayScreen::Construct(VideoGameManager& videoGM) {
    _videoGM = videoGM;
    // The copy must be made before the player gets its target, or the video would go to the shared
    // texture.
    _gameplayRenderTexture = _gameplayRenderTexture->Clone();
    _videoPlayer->SetTarget(_gameplayRenderTexture);
}

void GameplayScreen::SetScreenActive(bool activeValue, bool isGameplay, int caseLvl) {
    engine::Material& screen = *_meshRenderer->OwnMaterials().at(SCREEN_MATERIAL_INDEX);
    screen.SetTexture(EMISSION_MAP, GetTexture(activeValue, isGameplay));
    screen.SetColor(EMISSION_COLOR, activeValue ? engine::colors::WHITE : engine::colors::BLACK);
    // Each call for a game restarts its video from the beginning. The level counts only here; the
    // dark and idle states stop the player.
    if (activeValue && isGameplay) {
        _videoPlayer->SetClip(_videoGM->GetLevelGame(caseLvl));
        _videoPlayer->Play();
    } else {
        _videoPlayer->Stop();
    }
}

engine::TexturePtr GameplayScreen::GetTexture(bool activeValue, bool isGameplay) const {
    if (!activeValue) {
        return nullptr;
    }
    return isGameplay ? _gameplayRenderTexture : _activeTexture;
}

} // namespace game
