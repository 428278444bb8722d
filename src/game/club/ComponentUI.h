#pragma once

#include "engine/scene/Ref.h"
#include "game/data/PCComponentConfig.h"

namespace engine {
class Image;
class Label;
} // namespace engine

namespace game {

class UIStarsController;

/// The translation of `key`, with the rate in place of its "{0}".
std::string RateText(std::string_view key, float hourlyRate);

/// One row of a table's component panel.
struct ComponentUI {
    // Set by the scene.
    game::ComponentType ComponentType = game::ComponentType::Monitor;
    engine::Ref<engine::Label> _nameText;
    engine::Ref<engine::Label> _hourlyRateText;
    engine::Ref<UIStarsController> _starsController;
    engine::Ref<engine::Image> _iconImage;
    engine::Ref<engine::Image> _iconCross;
    engine::Sprite _typeSprite;

    /// None stands for an empty slot.
    void SetUI(const PCComponentConfig* model) const;
};

} // namespace game
