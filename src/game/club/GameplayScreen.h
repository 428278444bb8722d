#pragma once

#include "engine/scene/Component.h"

#include <memory>

namespace engine {
class MeshRenderer;
class Texture;
class VideoPlayer;
} // namespace engine

namespace game {

class VideoGameManager;

/// A monitor's screen: dark, showing the idle picture, or playing a game.
class GameplayScreen : public engine::Component {
public:
    /// The screen's place among the monitor's materials.
    static constexpr int SCREEN_MATERIAL_INDEX = 1;

    // Set by the scene.
    engine::Ref<engine::VideoPlayer> _videoPlayer;
    engine::Ref<engine::MeshRenderer> _meshRenderer;
    std::shared_ptr<engine::Texture> _activeTexture;
    /// Replaced by a copy at injection, so that every screen shows its own video.
    std::shared_ptr<engine::Texture> _gameplayRenderTexture;

    void Construct(VideoGameManager& videoGM);

    void SetScreenActive(bool activeValue, bool isGameplay, int caseLvl);
    std::shared_ptr<engine::Texture> GetTexture(bool activeValue, bool isGameplay) const;

private:
    engine::Ref<VideoGameManager> _videoGM;
};

} // namespace game
