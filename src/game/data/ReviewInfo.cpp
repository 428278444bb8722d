/*
 * Looks up the reviewer's name and words at each call, storing only their keys.
 */
#include "game/data/ReviewInfo.h"

#include "game/presentation/LocalizationManager.h"

namespace game {

std::string ReviewInfo::Name() const {
    return LocalizationManager::GetTranslate(_nameKey);
}

std::string ReviewInfo::Text() const {
    return LocalizationManager::GetTranslate(_textKey);
}

} // namespace game
