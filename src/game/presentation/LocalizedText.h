#pragma once

#include "engine/scene/Component.h"

#include <optional>
#include <string>

namespace engine {
class Label;
}

namespace game {

/// Translates the label on its object, whose authored text is the key, and follows the language.
class LocalizedText : public engine::Component {
public:
    // Set by the scene.
    bool _debug = false;

private:
    void OnStart() override;
    void Localize(std::optional<std::string> newKey = std::nullopt);
    void Init();

    engine::Ref<engine::Label> _text;
    std::string _key;
};

} // namespace game
