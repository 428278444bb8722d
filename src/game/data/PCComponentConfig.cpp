/*
 * Translates a component's texts by key and converts component types to and from their names. One
 * table serves both directions, so what ToString writes for a listed type, ParseComponentType
 * reads back.
 */
#include "game/data/PCComponentConfig.h"

#include "game/presentation/LocalizationManager.h"

#include <algorithm>
#include <array>

namespace game {

namespace {

struct TypeNames {
    ComponentType type;
    const char* name;
    const char* key;
};

// A new type needs a row here. Changing the second column makes names already saved unreadable.
constexpr std::array<TypeNames, 5> TYPES{{
    {ComponentType::Monitor, "Monitor", "Text_MonitorName_Key"},
    {ComponentType::Case, "Case", "Text_CaseName_Key"},
    {ComponentType::Keyboard, "Keyboard", "Text_KeyboardName_Key"},
    {ComponentType::Mouse, "Mouse", "Text_MouseName_Key"},
    {ComponentType::Chair, "Chair", "Text_ChairName_Key"},
}};

} // namespace

std::string PCComponentConfig::Name() const {
    return LocalizationManager::GetTranslate(_name);
}

std::string PCComponentConfig::DescriptionInfo() const {
    return LocalizationManager::GetTranslate(_descriptionKey);
}

bool PCComponentConfig::IsNamedInAnyLanguage(std::string_view translatedName) const {
    return LocalizationManager::IsTranslationOf(_name, translatedName);
}

std::string PCComponentConfig::GetComponentTypeName(ComponentType type) {
    const auto names = std::ranges::find(TYPES, type, &TypeNames::type);
    // A type without a row falls back to ToString, which gives its number, such as "7".
    return names != TYPES.end() ? LocalizationManager::GetTranslate(names->key) : ToString(type);
}

std::string ToString(ComponentType type) {
    const auto names = std::ranges::find(TYPES, type, &TypeNames::type);
    return names != TYPES.end() ? names->name : std::to_string(static_cast<int>(type));
}

std::optional<ComponentType> ParseComponentType(std::string_view name) {
    // The match is exact and case-sensitive: "Mouse" is found, "mouse" gives none.
    const auto names = std::ranges::find(TYPES, name, &TypeNames::name);
    return names != TYPES.end() ? std::optional(names->type) : std::nullopt;
}

} // namespace game
