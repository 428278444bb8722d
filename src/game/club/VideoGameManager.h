#pragma once

#include "engine/scene/Component.h"
#include "engine/video/VideoClip.h"

namespace game {

/// The games that customers are seen to play.
class VideoGameManager : public engine::Component {
public:
    // Set by the scene.
    /// At least one.
    std::vector<engine::VideoClip> _videoGameClips;

    /// Any of the clips, whatever the level.
    const engine::VideoClip& GetLevelGame(int caseLevel) const;
};

} // namespace game
