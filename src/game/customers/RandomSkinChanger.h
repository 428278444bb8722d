#pragma once

#include "engine/scene/Component.h"

namespace game {

class Skin;

/// The bodies that an NPC can appear in.
class RandomSkinChanger : public engine::Component {
public:
    // Set by the scene.
    std::vector<engine::Ref<Skin>> _skins;

    /// Shows one skin and hides the others. None when there are no skins.
    Skin* GetRandomSkin();
};

} // namespace game
