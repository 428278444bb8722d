/*
 * Gives the first `rating` images the full sprite and the rest the empty one; a rating above the
 * row's length fills it and logs a warning.
 */
#include "game/presentation/UIStarsController.h"

#include "engine/ui/Image.h"

namespace game {

void UIStarsController::SetStarRating(int rating) {
    if (rating > std::ssize(_starImages)) {
        engine::Log::Warning("Invalid star rating: {}, maximum rating is {}", rating, _starImages.size());
    }
    for (int i = 0; i < std::ssize(_starImages); ++i) {
        _starImages[i]->SetSprite(i < rating ? _fullStarSprite : _emptyStarSprite);
    }
}

} // namespace game
