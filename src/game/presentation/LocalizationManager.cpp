#include "game/presentation/LocalizationManager.h"

#include <algorithm>
#include <cctype>

namespace game {

// Translates keys through one table and one selected language, both static and so shared by every
// instance. Construct fills the table and then derives the language from the device, and
// SetLanguage tells the listeners, who look their texts up again. Lookups made before that, or
// that find nothing, fall back to the key.
void LocalizationManager::Construct() {
    if (!_localizationDictionary) {
        // The table must be in place before the language is set, because listeners may translate
        // as soon as the event is raised.
        _localizationDictionary = LoadLocalization(_textFile);
        SetLanguageFromSystem();
    }
}

// An unknown key comes back silently; a missing table, or a language the entry has no text for,
// also logs a warning.
std::string LocalizationManager::GetTranslate(std::string_view key, int languageId) {
    if (_localizationDictionary) {
        const auto entry = _localizationDictionary->find(key);
        if (entry == _localizationDictionary->end()) {
            return std::string(key);
        }
        const int language = languageId == CURRENT_LANGUAGE ? _selectedLanguage : languageId;
        if (language >= 0 && language < std::ssize(entry->second)) {
            return entry->second[language];
        }
    }
    engine::Log::Warning("Перевод не назначен!");
    return std::string(key);
}

bool LocalizationManager::IsTranslationOf(std::string_view key, std::string_view text) {
    if (!_localizationDictionary) {
        return key == text;
    }
    const auto entry = _localizationDictionary->find(key);
    return key == text || (entry != _localizationDictionary->end() && std::ranges::count(entry->second, text) > 0);
}

// The id is not checked here. One beyond an entry's translations makes GetTranslate return the
// key.
void LocalizationManager::SetLanguage(int id) {
    _selectedLanguage = id;
    OnLanguageChange.Raise();
}

void LocalizationManager::SetLanguageFromSystem() {
    const engine::Culture& culture = engine::Culture::Current();
    std::string code = culture.Language() + "-" + culture.Country();
    // LANGUAGE_CODES is in lower case and compared exactly. The unsigned parameter matters because
    // tolower is undefined for negative values other than EOF.
    std::ranges::transform(code, code.begin(), [](unsigned char letter) { return std::tolower(letter); });
    engine::Log::Info("ISO язык Android: {}", code);

    const auto known = std::ranges::find(LANGUAGE_CODES, code);
    // Language and country must both match: "pt-br" is not in the list, so it gets language 0,
    // while "pt-pt" gets 3.
    if (known == LANGUAGE_CODES.end()) {
        engine::Log::Warning("Язык системы не найден в списке, устанавливаю по умолчанию.");
        SetLanguage(0);
    } else {
        SetLanguage(static_cast<int>(known - LANGUAGE_CODES.begin()));
    }
}

void LocalizationManager::Unload() {
    _localizationDictionary.reset();
    _selectedLanguage = 0;
}

std::string_view LocalizationManager::GetEditorLanguageISO(engine::SystemLanguage lang) {
    switch (lang) {
    case engine::SystemLanguage::German:
        return "de-de";
    case engine::SystemLanguage::Portuguese:
        return "pt-pt";
    case engine::SystemLanguage::Russian:
        return "ru-ru";
    case engine::SystemLanguage::Spanish:
        return "es-es";
    case engine::SystemLanguage::Turkish:
        return "tr-tr";
    default:
        return "en-us";
    }
}

} // namespace game
