#pragma once

#include "engine/device/Culture.h"
#include "engine/scene/Component.h"
#include "game/presentation/TranslationTable.h"

#include <array>
#include <filesystem>
#include <optional>

namespace game {

/// Every text the player reads is looked up here. The table and the language last as long as the process.
class LocalizationManager : public engine::Component {
public:
    /// In the order of the language ids.
    static constexpr std::array<std::string_view, 6> LANGUAGE_CODES{"en-us", "ru-ru", "tr-tr",
                                                                    "pt-pt", "de-de", "es-es"};
    static constexpr int CURRENT_LANGUAGE = -1;

    static inline engine::Event<> OnLanguageChange;

    // Set by the scene.
    std::filesystem::path _textFile;

    /// Loads the table and picks the device's language, the first time in the process.
    void Construct();

    /// The key itself where there is no translation.
    static std::string GetTranslate(std::string_view key, int languageId = CURRENT_LANGUAGE);
    /// Whether `text` is what the key reads as in any language.
    static bool IsTranslationOf(std::string_view key, std::string_view text);

    static int SelectedLanguage() { return _selectedLanguage; }
    static void SetLanguage(int id);
    static void SetLanguageFromSystem();
    static std::string_view GetEditorLanguageISO(engine::SystemLanguage lang);
    /// Back to how a process starts: no table, and language 0. The game never does this; a test does before each
    /// launch of the game, since it stands for a process of its own.
    static void Unload();

private:
    static inline int _selectedLanguage = 0;
    static inline std::optional<TranslationTable> _localizationDictionary;
};

} // namespace game
