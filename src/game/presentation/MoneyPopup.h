#pragma once

#include "engine/scene/Component.h"

namespace engine {
class CanvasGroup;
class Label;
} // namespace engine

namespace game {

/// One flying amount; see `MoneyPopupManager`.
class MoneyPopup : public engine::Component {
public:
    // Set by the scene.
    engine::Ref<engine::Label> _textComponent;
    engine::Ref<engine::CanvasGroup> _canvasGroup;

    engine::Label& TextComponent() const { return *_textComponent; }
    engine::CanvasGroup& CanvasGroup() const { return *_canvasGroup; }
};

} // namespace game
