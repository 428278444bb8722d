#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Sprite.h"

#include <vector>

namespace engine {
class Image;
}

namespace game {

/// A rating as a row of full and empty stars.
class UIStarsController : public engine::Component {
public:
    // Set by the scene.
    std::vector<engine::Ref<engine::Image>> _starImages;
    engine::Sprite _fullStarSprite;
    engine::Sprite _emptyStarSprite;

    void SetStarRating(int rating);
};

} // namespace game
