#pragma once

#include "engine/scene/Component.h"
#include "game/club/ComponentUI.h"
#include "game/club/PC.h"

#include <map>

namespace game {

/// The panel at a table that lists its PC's components and, while it works, its rate.
class PCComponentsView : public engine::Component {
public:
    // Set by the scene.
    engine::Ref<Table> _table;
    engine::Ref<engine::Label> _hourlyRateText;
    engine::Ref<engine::Image> _hourlyRateIcon;
    std::vector<ComponentUI> _componentUIs;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    void Render(const PC::Slots& slots);

    std::map<ComponentType, const ComponentUI*> _uiComponents;
};

} // namespace game
