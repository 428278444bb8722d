#include "game/presentation/FormatTranslation.h"

#include "engine/scene/Log.h"
#include "game/presentation/LocalizationManager.h"

#include <set>
#include <utility>

namespace game {

std::string FormatTranslation(std::string_view key, fmt::format_args arguments) {
    std::string translation = LocalizationManager::GetTranslate(key);
    try {
        return fmt::vformat(translation, arguments);
    } catch (const fmt::format_error& error) {
        // A text is filled again whenever what it shows changes; one line for each faulty translation is enough.
        static std::set<std::pair<std::string, std::string>> reported;
        if (reported.emplace(key, translation).second) {
            engine::Log::Error("The translation \"{}\" of {} does not fit what is filled into it ({}), and shows as "
                               "it stands.",
                               translation, key, error.what());
        }
        return translation;
    }
}

} // namespace game
