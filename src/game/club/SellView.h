#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Button;
class CanvasGroup;
class Image;
class Label;
} // namespace engine

namespace game {

class PCComponentConfig;

/// Asks whether to sell a component. Its object carries a canvas group.
class SellView : public engine::Component {
public:
    // Set by the scene.
    engine::Ref<engine::Label> _titleText;
    engine::Ref<engine::Label> _priceText;
    engine::Ref<engine::Image> _icon;
    engine::Ref<engine::Button> _okBtn;
    engine::Ref<engine::Button> _cancleBtn;

    void Construct();

    /// `action` runs if the player presses OK.
    void ShowPanel(const PCComponentConfig* config, engine::Action action);

private:
    void HidePanel();
    void SetShown(bool shown);

    engine::Ref<engine::CanvasGroup> _canvasGroup;
};

} // namespace game
