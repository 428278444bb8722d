#pragma once

#include "engine/scene/Template.h"
#include "engine/ui/Sprite.h"
#include "game/data/DataAsset.h"
#include "game/data/ReviewInfo.h"

#include <optional>
#include <string_view>
#include <vector>

namespace game {

/// One model of a PC component.
class PCComponentConfig : public DataAsset {
public:
    enum class ComponentType { Monitor, Case, Keyboard, Mouse, Chair };

    // Set by the catalogue.
    /// The key of the model's name.
    std::string _name;
    std::string _descriptionKey;
    /// Dollars, paid on purchase and refunded on sale.
    float _price = 0;
    /// Dollars an hour that it adds to its PC's rate.
    float _hourlyRate = 0;
    /// From 1 to 5.
    int _stars = 1;
    ComponentType _componentType = ComponentType::Monitor;
    engine::Sprite _icon;
    engine::Sprite _iconType;
    /// What an opened box shows. The box scales its root from 0 to 1.
    engine::ObjectTemplate _template;
    std::vector<ReviewInfo> _review;

    /// Translated. It is also how models are told apart.
    std::string Name() const;
    std::string DescriptionInfo() const;
    float Price() const { return _price; }
    float HourlyRate() const { return _hourlyRate; }
    int Stars() const { return _stars; }
    ComponentType componentType() const { return _componentType; }
    const engine::Sprite& Icon() const { return _icon; }
    const engine::Sprite& IconType() const { return _iconType; }
    const engine::ObjectTemplate& Template() const { return _template; }
    const std::vector<ReviewInfo>& Review() const { return _review; }

    /// Whether that is the model's name in any of the game's languages.
    bool IsNamedInAnyLanguage(std::string_view translatedName) const;

    /// Translated.
    static std::string GetComponentTypeName(ComponentType type);
};

using ComponentType = PCComponentConfig::ComponentType;

/// The type's untranslated name, as the save files and the log have it.
std::string ToString(ComponentType type);
std::optional<ComponentType> ParseComponentType(std::string_view name);

} // namespace game
