#pragma once

#include "game/data/PCComponentConfig.h"

#include <array>

namespace content {

inline constexpr std::array COMPONENT_TYPES{game::ComponentType::Monitor, game::ComponentType::Case,
                                            game::ComponentType::Keyboard, game::ComponentType::Mouse,
                                            game::ComponentType::Chair};

/// Every model of component, by type and then by stars.
const std::vector<const game::PCComponentConfig*>& AllComponents();
/// There is one for each type and each number of stars from 1 to 5.
const game::PCComponentConfig& ComponentOf(game::ComponentType type, int stars);
engine::Sprite ComponentTypeIcon(game::ComponentType type);

} // namespace content
