/*
 * Remembers the label's first text as a key and writes the translation over it, at the start and
 * again at each language change.
 */
#include "game/presentation/LocalizedText.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Label.h"
#include "game/presentation/LocalizationManager.h"

namespace game {

void LocalizedText::Localize(std::optional<std::string> newKey) {
    if (!_text) {
        Init();
    }
    if (newKey) {
        _key = std::move(*newKey);
    }
    _text->SetText(LocalizationManager::GetTranslate(_key));
    if (_debug) {
        engine::Log::Info("Localize {}", Object().Name());
    }
}

void LocalizedText::OnStart() {
    Localize();
    LocalizationManager::OnLanguageChange.Add(this, [this] { Localize(); });
}

// Localize calls this only while `_text` is unset; a later call would take a translation for the
// key.
void LocalizedText::Init() {
    _text = Object().Get<engine::Label>();
    _key = _text->Text();
}

} // namespace game
